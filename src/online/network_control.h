// NetWorkControl, the game's one client of its server, and the one-second timer hub that keeps real-time work
// (countdowns, play time, stat decay, the hourly ranking upload) going across scenes. One instance lives on
// the "Service" object that survives scene loads.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "online/records.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace pf::net {
class HttpClient;
struct HttpReply;
}  // namespace pf::net

// Request parameters in the order they were added, which is the order they travel in the query.
class HttpParams {
  public:
    using Entry = std::pair<std::string, std::string>;
    HttpParams() = default;
    HttpParams(std::initializer_list<Entry> entries);

    // Replaces the value of a present key in place, else appends the entry.
    void Set(const std::string& key, std::string value);
    const std::string* Find(const std::string& key) const;
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    std::vector<Entry> entries_;
};

using TextCallback = std::function<void(const std::string&)>;
using TimeCallback = std::function<void(int minute, int second)>;

// A named countdown: minutes plus a second counter that runs 60..1 within each minute.
class TimeItem {
  public:
    std::string TimeKey;
    int32_t Minute = 0;
    int32_t Second = 0;
    bool End = false;
    TimeCallback call;  // told (minute, second) on every tick; not saved

    // One tick: counts down, writes "{minute}-{second}" under TimeKey and tells `call`. An ended countdown
    // does nothing.
    void CutTime();
};

// Written with its members in the order "TimeKey", "Minute", "Second", "End".
void to_json(nlohmann::ordered_json& j, const TimeItem& t);
void from_json(const nlohmann::json& j, TimeItem& t);

class NetWorkControl : public pf::Component {
  public:
    // The request types; their paths are in GetURL.
    enum class HttpType : int32_t {
        createPlayer = 0,
        version = 1,
        listRank = 2,
        queryRank = 3,
        commitRank = 4,
        randomTool = 5,
        bundleActivationCode = 9,
        notice = 11,
        getIsLogin = 12,
        notifyZone = 13,
        login = 14,
        rankResult = 17,
    };

    // Why a request failed, for the callers that tell the player more than that it did.
    enum class Failure {
        kUnreachable,  // no network, no answer, or an answer that is no trustworthy reply
        kRefused,      // the server answered and said no
    };

    // One request waiting to be sent: its type, callbacks, signed query, the key that signed it (and will
    // check its reply) and its address without the query; and what it was made of, so that it can be signed
    // again after a new login.
    struct HttpObject {
        HttpType type = HttpType::version;
        TextCallback callback;
        TextCallback failack;
        std::string value;
        std::string key;
        std::string url;
        HttpParams params;  // the caller's parameters, without "Time"
        bool isKey = false;
        bool retried = false;    // sent again after a new login already
        std::string sentCookie;  // the cookie it went out with
    };

    // One delivery for the main thread: the text and the callback it goes to.
    struct HttpCallBack {
        std::string msg;
        TextCallback call;
        Failure failure = Failure::kUnreachable;  // for a failure callback
    };

    // The reply code of a server that no longer takes the login a request names (it expired, or the request
    // came too late for it). The client then logs in again, as a start does, and sends the request once more.
    static constexpr int kSessionRefused = 4;
    static constexpr const char* kNetworkNotice = "网络出现异常！";

    NetWorkControl();
    ~NetWorkControl() override;

    static NetWorkControl* Instance;

    // ---- server client
    static std::string END_POINT;      // base address, no trailing slash; set from the build setting at start
    static const std::string GAME_ID;  // the application identifier, 32 hexadecimal digits
    static int32_t channel;            // 17 from creation on, then the login reply's
    static PlayerInfo GamePlayer;      // the current player record; source of the per-player key
    static std::map<std::string, std::string> header;  // empty, or one "Cookie" entry after a login
    static std::deque<HttpObject> HttpRequestList;
    pf::Ref<pf::Object> canvas;    // where notices are shown; the current scene's canvas when unset
    pf::Ref<pf::Object> nullTip2;  // the notice TipMsg2 shows, while it exists

    // Filled by the local server at static initialisation: starts it (once) and returns its base address.
    // Used when the build sets no server address. A plain pointer, so that it is set before any constructor
    // runs, whichever file is initialised first.
    using ServerStarter = std::string (*)();
    static inline ServerStarter localServerStarter = nullptr;

    // Adds "Time", signs (with GetKey(isKey)) and queues a request. `cb` gets the reply's data text, `fb` an
    // empty text; either may be empty. Offline, `fb` runs when the request's turn comes.
    static void AddHttpRequest(HttpParams keyValuePairs, HttpType type, TextCallback cb, TextCallback fb,
                               bool isKey);

    // The default key while no cookie is held or for isKey false, else the per-player key (the default key
    // too when the player record is too short to build one).
    static std::string GetKey(bool isKey);
    // First five characters of openId and of deviceId, then channel and gameId in decimal; empty when the
    // record cannot give five of each.
    static std::string PlayerKey(const PlayerInfo& player);
    // The entries in ordinal (byte) order of their keys.
    static HttpParams AsciiDictionary(const HttpParams& pairs);
    static std::vector<std::string> GetDictionaryValue(const HttpParams& pairs);
    static std::string GetSign(const std::vector<std::string>& values, const std::string& key);
    // HMAC-SHA1 of the text under the key, as 40 lower-case hexadecimal digits.
    static std::string ToBase64hmac(const std::string& strText, const std::string& strKey);
    static std::string ByteArrayToHexString(const std::vector<uint8_t>& bytes);
    // "?k=v&...&sign=S": the entries in their order, percent-encoded, then the signature of their raw values.
    static std::string BuildQuery(const HttpParams& pairs, const std::string& key);
    // The type's address under END_POINT; nothing for a type without a path.
    static std::optional<std::string> GetURL(HttpType type);
    // Whether code.sign is the HMAC of code.code, data and code.time under the key.
    static bool CheckResultMsg(const std::string& data, const ResponseCode& code, const std::string& key,
                               const std::string& url);
    // Checks one reply: the data text when it passes, else nothing. A passing login reply hands over its
    // cookie (into `header`). `refusal` (when given) becomes the server's code of a refusal, else 0.
    static std::optional<std::string> ReadReply(const HttpObject& request, const pf::net::HttpReply& reply,
                                                int* refusal = nullptr);
    // Why the failure callback now running was called (kUnreachable outside one).
    static Failure failure() { return failure_; }
    // Runs a failure callback (when set) as having failed for that reason.
    static void RunFailure(const TextCallback& failack, Failure why);

    // A short notice (toast "tip2"); while one is showing, further notices are dropped.
    static void TipMsg2(const std::string& msg);
    // The notice of a device clock that cannot be trusted: it stays until tapped, and the tap quits the game.
    // Nothing shows it yet.
    static void TipMsg();
    pf::Ref<pf::Object> nullTip;  // the notice TipMsg shows, while it exists

    // The kinds of network a device may report; the desktop knows only none and a local network.
    enum class NetState : int32_t { NG = 0, WIFI = 1, NONE = 2 };
    static NetState CurrentNetState();
    static constexpr const char* NetTextEncoding = "UTF-8";

    // ---- account and rankings
    // Registers the player and, on success, saves the record "user" and logs in.
    static void CreatePlayer(const std::string& nick, int sex);
    // The title screen's login of the saved player (nothing without a character or a record).
    static void LoginSaved();
    // Adopts a login reply's data: player, channel, the server's time.
    static void OnLogin(const std::string& data);
    // The player's place on a board of the current mode (type 0 wealth, else days), as a display text.
    static void GetRand(int type, const TextCallback& cb);
    // The player's places in the last weekly round, as the raw data text.
    static void GetRandLastResult(TextCallback cb);
    // Uploads a score ("type", "amount") with no callbacks.
    static void SaveGameRank(HttpParams keyValues);

    // ---- timer hub
    using Action = std::function<void()>;
    // Subscribes to the one-second tick; returns the id to unsubscribe with.
    int AddPerSecond(Action action);
    void RemovePerSecond(int id);
    // Told the changes of hp, mp, int and happy made by a ten-second step.
    std::function<void(float, float, float, float)> refreshBar;

    // Registers a countdown, or only replaces the callback of the registered one; returns its End.
    bool AddTime(const std::string& key, int m, int s, TimeCallback call);
    void RemoveTime(const std::string& key);
    void RemoveTimeCall(const std::string& key);
    bool HaveTime(const std::string& key) const;
    const TimeItem* FindTime(const std::string& key) const;
    // Removes every countdown whose key does not contain "free".
    void DeleAllTimeItem();
    // Writes the registry as "timeItem_{i}" and "timeItemCount" (only once it was loaded in this run).
    void SaveTimeItem();
    // Reads the saved registry; only the first call of a run does anything.
    void LoadTimeItem();
    bool timeItemsLoaded() const { return _isLoadTimeItem; }

    static inline const std::string key_freed_alba_btn = "freed_alba_btn_ti";
    static inline const std::string key_freed_alba_time = "freed_alba_time_ti";
    static inline const std::string key_freebuff_alba = "_freebuff_alba";
    static inline const std::string key_freed_buffer_btn = "freed_buffer_btn_ti";
    static inline const std::string key_freed_buffer_time = "freed_buffer_time_ti";
    static inline const std::string key_freebuff_buffer = "_freebuff_buffer";
    static inline const std::string key_freed_gem_btn = "freed_gem_btn_ti";
    static inline const std::string _timeItemCount = "timeItemCount";

    // One free boost's keys and display callback.
    struct FreeBoost;
    // The display callbacks of the free boosts' cooldowns.
    TimeCallback _free_alba_call, _free_buffer_call, _free_gem_call;
    // The three free boosts: type 1 starts one (returns false), type 0 tells whether it is ready.
    bool Get_freed_alba_btn(int _type, TimeCallback call);
    bool Get_freed_buffer_btn(int _type, TimeCallback call);
    bool Get_freed_gem_btn(int _type, TimeCallback call);
    void RemoveFreeAlbaBtnCall();
    void RemoveFreeBufferBtnCall();
    void RemoveFreeGemBtnCall();
    void ClearFreeCall();

    // Uploads money and gems to the rankings when the mode and grade allow.
    void SaveMoney();

    // Clock functions kept for the server's time formats. Seconds since 1970 UTC, as text.
    static std::string GetCurTime();
    // Seconds since 1970-01-01 08:00 on the game's clock, and the date (ISO text) such a count names.
    static int64_t GetTimeStamp();
    static std::string GetDateTime(int64_t timeStamp);
    // Developer check: logs the clocks above. Bound to no control.
    static void TestTime();

    // ---- component hooks
    void Create() override;
    void FixedUpdate() override;  // the sender
    void Update() override;       // replies, one delivery, the tick and the hourly upload
    void Disable() override;
    void Destroyed() override;

    // Requests started and not yet answered (for the driver and tests).
    static int InFlight();
    // Waits up to the time for the requests in flight to be answered; true when none is left.
    static bool WaitAnswered(int milliseconds);
    // Forgets the client's run state: queue, deliveries, cookie, player, channel (for tests).
    static void ResetForTest();

  private:
    struct Subscriber {
        int id;
        Action action;
    };
    void Send();
    void Receive(const HttpObject& request, const pf::net::HttpReply& reply);
    void QueueFailure(const HttpObject& request, Failure why);
    // Holds a request that the server refused for its login until a new login lets it be sent again; false
    // when it may not be (a login itself, one sent again already, or no account to log in to).
    static bool AfterNewLogin(const HttpObject& request);
    static void ReloginAnswered(bool ok);
    static void SendAgain(HttpObject request);
    // The same request under the key and "Time" of this moment.
    static HttpObject Resigned(HttpObject request);
    static HttpObject MakeRequest(HttpParams params, HttpType type, TextCallback cb, TextCallback fb,
                                  bool isKey);

    static inline Failure failure_ = Failure::kUnreachable;
    static inline std::vector<HttpObject> awaitingLogin_;  // refused for their login, waiting for a new one
    static inline bool relogging_ = false;
    void Deliver();
    void StartClocks();
    void RunClocks();
    void Tick();
    void Per10S();
    void SavePlayTime();
    void RegisterTime(std::shared_ptr<TimeItem> item);
    void ForgetTime(const std::string& key);
    void LoadFreeItem();
    TimeCallback FreeHandler(const std::string& key);
    bool FreeBoostCall(const FreeBoost& boost, int type, TimeCallback call);

    std::unique_ptr<pf::net::HttpClient> client_;
    std::deque<HttpCallBack> HttpCallBackQueue;  // checked replies, one delivered a frame
    std::vector<Subscriber> PerSecondEvent;
    int nextSubscriber_ = 1;
    int playTimeId_ = 0;
    int _per_10 = 0;
    double nextTick_ = 0;    // world clock of the next one-second tick
    double nextUpload_ = 0;  // world clock of the next hourly upload
    std::map<std::string, std::shared_ptr<TimeItem>> timeDic;
    std::vector<std::string> timeOrder_;         // registry order, for saving
    std::map<std::string, int> timeSubscriber_;  // the tick subscription of each countdown
    bool _isLoadTimeItem = false;
};
