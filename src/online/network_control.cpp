/*
 * Carries signed requests to the game server and brings checked replies back to their callbacks.
 * AddHttpRequest signs and queues; FixedUpdate hands at most one request a step to the HTTP
 * client; Update polls for replies, which Receive checks and queues, and runs one callback a
 * frame. The cookie in `header` and the record in GamePlayer together decide the signing key, so a
 * login changes how later requests are signed. Requests refused for their login wait in
 * awaitingLogin_ for one shared new login. Create has to run before requests are built, because
 * their address takes END_POINT at that moment.
 */
#include "online/network_control.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "platform/crypto/crypto.h"
#include "platform/device.h"
#include "platform/driver/driver.h"
#include "platform/faults.h"
#include "platform/net/http_client.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "settings.h"
#include "shell/local_data_manager.h"
#include "shell/windows.h"

namespace {

constexpr int32_t kStartChannel = 17;
constexpr size_t kKeyPart = 5;  // characters of openId and of deviceId in the per-player key
constexpr const char* kDataMember = "\"data\":";
constexpr const char* kCookie = "Cookie";
constexpr const char* kClockNotice = "你的设备时间出现异常！";
// The driver waits this long before a frame for the requests in flight, so that a run does not depend on
// how fast the server happens to answer; a server slower than this is simply answered later.
constexpr auto kDriverWait = std::chrono::milliseconds(2000);

struct Endpoint {
    NetWorkControl::HttpType type;
    const char* path;
};
using T = NetWorkControl::HttpType;
// A type without a row here, such as notifyZone, has no address: GetURL gives nothing and
// MakeRequest leaves the url empty.
constexpr Endpoint kEndpoints[] = {
    {T::createPlayer, "/one/user/create"},
    {T::version, "/one/game/version"},
    {T::listRank, "/one/user/rank/v1/list"},
    {T::queryRank, "/one/user/rank/v1/query"},
    {T::commitRank, "/one/user/rank/create"},
    {T::randomTool, "/one/tool/rand/v1"},
    {T::bundleActivationCode, "/one/activation/bundle"},
    {T::notice, "/one/announcement/list"},
    {T::getIsLogin, "/one/user/update"},
    {T::login, "/one/login"},
    {T::rankResult, "/one/user/rank/v1/query/last"},
};

// The build setting wins, and the local server is started only when that is empty. Trailing
// slashes go because the endpoint paths begin with one.
std::string BaseAddress() {
    std::string url = settings::kServerUrl;
    if (url.empty() && NetWorkControl::localServerStarter) url = NetWorkControl::localServerStarter();
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

bool CookieHeld() { return NetWorkControl::header.count(kCookie) > 0; }

// The key a request of `isKey` uses while a cookie is (or is not) held.
std::string KeyFor(bool isKey, bool cookieHeld) {
    // The cookie state is a parameter, not read from `header`, so that ReadReply can ask for the
    // key a login's cookie would select before that cookie is accepted.
    if (!isKey || !cookieHeld) return settings::kSignKey;
    std::string key = NetWorkControl::PlayerKey(NetWorkControl::GamePlayer);
    return key.empty() ? std::string(settings::kSignKey) : key;
}

// The data text: from after `"data":` up to, not including, the body's last character.
std::optional<std::string> CutData(const std::string& body) {
    // The text is cut out raw, not parsed and written again, because the signature covers its
    // exact bytes. `{"code":0,"data":{"a":1}}` gives `{"a":1}`, so the data has to be the last
    // member of the body.
    size_t at = body.find(kDataMember);
    if (at == std::string::npos) return std::nullopt;
    size_t from = at + std::char_traits<char>::length(kDataMember);
    // Keeps the length below from wrapping round when the body ends right after the colon. A body
    // with one more character gives an empty text.
    if (body.size() < from + 1) return std::nullopt;
    return body.substr(from, body.size() - 1 - from);
}

// The constant exists for its initialiser, which adds the wait to the driver's hooks during static
// initialisation.
const bool driverHook = [] {
    pf::Driver::beforeFrame().emplace_back([] { NetWorkControl::WaitAnswered(kDriverWait.count()); });
    return true;
}();

}  // namespace

// ---- parameters

HttpParams::HttpParams(std::initializer_list<Entry> entries) {
    // Going through Set means a key listed twice keeps its first position and takes its last
    // value.
    for (const auto& [key, value] : entries) Set(key, value);
}

void HttpParams::Set(const std::string& key, std::string value) {
    for (auto& entry : entries_)
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    entries_.emplace_back(key, std::move(value));
}

// The pointer leads into the entry list, so a later Set that appends may leave it dangling. Null
// means the key is absent.
const std::string* HttpParams::Find(const std::string& key) const {
    for (const auto& entry : entries_)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

// ---- state

NetWorkControl* NetWorkControl::Instance = nullptr;
std::string NetWorkControl::END_POINT;
const std::string NetWorkControl::GAME_ID = settings::kAppId;
int32_t NetWorkControl::channel = kStartChannel;
PlayerInfo NetWorkControl::GamePlayer;
std::map<std::string, std::string> NetWorkControl::header;
// The queue is static: requests can be added with no instance alive, and they wait until one runs
// Send.
std::deque<NetWorkControl::HttpObject> NetWorkControl::HttpRequestList;

// ---- signing

std::string NetWorkControl::PlayerKey(const PlayerInfo& player) {
    // With openId "abcdefgh", deviceId "12345678", channel 17 and gameId 3 the key is
    // "abcde12345173". A shorter record returns empty, which makes KeyFor fall back to the default
    // key and keeps substr within range.
    if (player.openId.size() < kKeyPart || player.deviceId.size() < kKeyPart) return {};
    return player.openId.substr(0, kKeyPart) + player.deviceId.substr(0, kKeyPart) +
           std::to_string(player.channel) + std::to_string(player.gameId);
}

std::string NetWorkControl::GetKey(bool isKey) { return KeyFor(isKey, CookieHeld()); }

HttpParams NetWorkControl::AsciiDictionary(const HttpParams& pairs) {
    // Byte order of UTF-8 keys; the keys are ASCII names, for which it is the UTF-16 code-unit order.
    std::vector<HttpParams::Entry> sorted(pairs.begin(), pairs.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // HttpParams keeps insertion order, so adding the sorted entries one after another preserves
    // the sort.
    HttpParams out;
    for (auto& [key, value] : sorted) out.Set(key, std::move(value));
    return out;
}

std::vector<std::string> NetWorkControl::GetDictionaryValue(const HttpParams& pairs) {
    std::vector<std::string> values;
    for (const auto& entry : AsciiDictionary(pairs)) values.push_back(entry.second);
    return values;
}

// Values are joined with no separator and without their keys: a=1 and b=23 sign the text "123".
std::string NetWorkControl::GetSign(const std::vector<std::string>& values, const std::string& key) {
    std::string text;
    for (const auto& v : values) text += v;
    return ToBase64hmac(text, key);
}

std::string NetWorkControl::ToBase64hmac(const std::string& strText, const std::string& strKey) {
    auto digest = pf::crypto::HmacSha1(pf::crypto::AsBytes(strKey), pf::crypto::AsBytes(strText));
    return ByteArrayToHexString({digest.begin(), digest.end()});
}

std::string NetWorkControl::ByteArrayToHexString(const std::vector<uint8_t>& bytes) {
    return pf::crypto::ToHex(bytes, pf::crypto::HexCase::kLower);
}

// Two orders meet here: the query keeps the order of adding, while the signature takes the values
// by sorted key. Entries b=2, a=1 travel as "?b=2&a=1&" but sign "12". The signature uses raw
// values, so encoding must not be applied before it.
std::string NetWorkControl::BuildQuery(const HttpParams& pairs, const std::string& key) {
    std::string query = "?";
    for (const auto& [k, v] : pairs)
        query += pf::net::PercentEncode(k) + "=" + pf::net::PercentEncode(v) + "&";
    return query + "sign=" + GetSign(GetDictionaryValue(pairs), key);
}

std::optional<std::string> NetWorkControl::GetURL(HttpType type) {
    for (const auto& e : kEndpoints)
        if (e.type == type) return END_POINT + e.path;
    return std::nullopt;
}

bool NetWorkControl::CheckResultMsg(const std::string& data, const ResponseCode& code, const std::string& key,
                                    const std::string& /*url*/) {
    // The signed text is code, data and time run together: code 0, data `{"a":1}` and time 5 give
    // `0{"a":1}5`.
    return ToBase64hmac(std::to_string(code.code) + data + std::to_string(code.time), key) == code.sign;
}

// ---- requests

NetWorkControl::HttpObject NetWorkControl::MakeRequest(HttpParams params, HttpType type, TextCallback cb,
                                                       TextCallback fb, bool isKey) {
    HttpObject request;
    request.type = type;
    request.callback = std::move(cb);
    request.failack = std::move(fb);
    request.key = GetKey(isKey);
    request.isKey = isKey;
    // Copied before "Time" goes in, so that Resigned starts from the caller's own parameters and
    // stamps a new time.
    request.params = params;
    params.Set("Time", LocalDataManager::FloatText(pf::Time::time()));
    request.value = BuildQuery(params, request.key);
    request.url = GetURL(type).value_or("");
    return request;
}

void NetWorkControl::AddHttpRequest(HttpParams keyValuePairs, HttpType type, TextCallback cb, TextCallback fb,
                                    bool isKey) {
    HttpRequestList.push_back(
        MakeRequest(std::move(keyValuePairs), type, std::move(cb), std::move(fb), isKey));
}

// The reason stands in failure_ just for the length of the callback, which can read it through
// failure(). Afterwards it returns to the default.
void NetWorkControl::RunFailure(const TextCallback& failack, Failure why) {
    if (!failack) return;
    failure_ = why;
    failack("");
    failure_ = Failure::kUnreachable;
}

// The checks run from the outside in: transport, status, body, code, then signature. Each failure
// logs its cause and returns nothing; `refusal` becomes nonzero only for a readable reply whose
// code is not 0.
std::optional<std::string> NetWorkControl::ReadReply(const HttpObject& request,
                                                     const pf::net::HttpReply& reply, int* refusal) {
    if (refusal) *refusal = 0;
    if (!reply.error.empty()) {
        pf::Log(fmt::format("request failed: {} ({})", reply.error, request.url));
        return std::nullopt;
    }
    if (!reply.Ok()) {
        pf::Log(fmt::format("request failed: status {} ({})", reply.status, request.url));
        return std::nullopt;
    }
    if (reply.body.empty()) {
        pf::Log("response is empty!");
        return std::nullopt;
    }
    auto code = ResponseCode::fromString(reply.body);
    if (!code) {
        pf::Log(fmt::format("unreadable reply ({})", request.url));
        return std::nullopt;
    }
    if (code->code != 0) {
        pf::Log(fmt::format("net err code:{0}  msg:{1},url:{2}", code->code, code->msg, request.url));
        if (refusal) *refusal = code->code;
        return std::nullopt;
    }
    std::string key = request.key;
    std::string cookie;
    // The version request may have been signed before a login finished. Once a cookie is held, its
    // reply is checked under the key of this moment, whatever request.isKey says.
    if (request.type == HttpType::version && CookieHeld()) key = GetKey(true);
    // The key is built from GamePlayer before OnLogin has seen this reply, so the record must
    // already be there: Create loads the saved one, and CreatePlayer sets a new one before it
    // queues the login.
    if (request.type == HttpType::login) {
        cookie = reply.SetCookie();
        // The key the cookie would select checks the reply; the cookie is kept only when the check passes.
        key = KeyFor(true, !cookie.empty() || CookieHeld());
    }
    auto data = CutData(reply.body);
    if (!data) {
        pf::Log(fmt::format("reply too short ({})", request.url));
        return std::nullopt;
    }
    if (!CheckResultMsg(*data, *code, key, request.url)) {
        pf::Log(fmt::format("reply signature does not match ({})", request.url));
        return std::nullopt;
    }
    // Replaces the whole map, so one cookie at most is held. A login reply that brings no cookie
    // leaves the earlier one in place.
    if (!cookie.empty()) header = {{kCookie, cookie}};
    return data;
}

// With no instance there is nowhere to remember the toast, so repeated notices are then not held
// back.
void NetWorkControl::TipMsg2(const std::string& msg) {
    NetWorkControl* self = Instance;
    if (self && self->nullTip2) return;
    CloseTipSlef* toast = Toast::Show(msg, self ? self->canvas.get() : nullptr);
    if (self && toast) self->nullTip2.Reset(&toast->object());
}

void NetWorkControl::TipMsg() {
    NetWorkControl* self = Instance;
    if (self && self->nullTip) return;
    CloseTipSlef* toast = Toast::Show(kClockNotice, self ? self->canvas.get() : nullptr);
    if (!toast) return;
    toast->SetClickAction(true, [] { pf::device::RequestQuit(); });
    if (self) self->nullTip.Reset(&toast->object());
}

NetWorkControl::NetState NetWorkControl::CurrentNetState() {
    return pf::device::Online() ? NetState::WIFI : NetState::NONE;
}

// Online, one request leaves and the loop ends. Offline, the loop fails the whole queue in one
// step, including whatever a failure callback adds meanwhile, so such a callback must not queue
// again unconditionally.
void NetWorkControl::Send() {
    while (!HttpRequestList.empty()) {
        HttpObject request = std::move(HttpRequestList.front());
        HttpRequestList.pop_front();
        if (!pf::device::Online()) {
            TipMsg2(kNetworkNotice);
            RunFailure(request.failack, Failure::kUnreachable);
            continue;
        }
        // A request queued while a new login was on its way goes with that login's cookie, so it is signed
        // again with the key the cookie selects.
        if (GetKey(request.isKey) != request.key) request = Resigned(std::move(request));
        std::string address = request.url + request.value;
        pf::net::Headers headers(header.begin(), header.end());
        // Remembered so that AfterNewLogin can tell a refusal of this cookie from one that a newer
        // login has already settled.
        if (auto cookie = header.find(kCookie); cookie != header.end()) request.sentCookie = cookie->second;
        // The callback holds a bare `this`, which is why Destroyed has to drop the client while
        // the object still exists.
        client_->PostForm(std::move(address), "", std::move(headers),
                          [this, request](const pf::net::HttpReply& reply) { Receive(request, reply); });
        return;  // one request a step
    }
}

// Nothing is called from here: results go into HttpCallBackQueue for Deliver. ReadReply runs even
// without a callback, since a login's cookie is taken there.
void NetWorkControl::Receive(const HttpObject& request, const pf::net::HttpReply& reply) {
    int refusal = 0;
    if (auto data = ReadReply(request, reply, &refusal)) {
        if (request.callback) HttpCallBackQueue.push_back({std::move(*data), request.callback});
        return;
    }
    if (refusal == kSessionRefused && AfterNewLogin(request)) return;
    // Any nonzero code counts as a refusal, including a second kSessionRefused for a request that
    // was already sent again.
    QueueFailure(request, refusal != 0 ? Failure::kRefused : Failure::kUnreachable);
}

void NetWorkControl::QueueFailure(const HttpObject& request, Failure why) {
    if (request.failack) HttpCallBackQueue.push_back({"", request.failack, why});
}

bool NetWorkControl::AfterNewLogin(const HttpObject& request) {
    // These two conditions stop an endless cycle: a refused login does not start another, and a
    // request gets one repeat at most.
    if (request.type == HttpType::login || request.retried) return false;
    const std::string openId = GamePlayer.openId.empty()
                                   ? PlayerPrefsExtend::GetValue("user", PlayerInfo{}).openId
                                   : GamePlayer.openId;
    if (openId.empty()) return false;
    // A login made since this request went out (one it did not wait for) is enough.
    const auto held = header.find(kCookie);
    // Say A and B both left with cookie X. A's refusal brings cookie Y; when B's refusal arrives
    // afterwards, X differs from Y and B is simply sent again, with no second login.
    if (!relogging_ && held != header.end() && held->second != request.sentCookie) {
        SendAgain(request);
        return true;
    }
    // The request joins the list before the flag is tested, so the first refusal and those that
    // follow wait together while just the first one queues a login.
    awaitingLogin_.push_back(request);
    if (relogging_) return true;
    relogging_ = true;
    // The cookie names a login the server has dropped; the new login brings the next one.
    header.clear();
    pf::Log("the server dropped the login: logging in again");
    AddHttpRequest(
        {{"version", settings::kVersion}, {"openId", openId}}, HttpType::login,
        [](const std::string& data) {
            // OnLogin comes first because it replaces GamePlayer, from which the waiting requests
            // get their new key.
            OnLogin(data);
            ReloginAnswered(true);
        },
        [](const std::string&) { ReloginAnswered(false); }, false);
    return true;
}

void NetWorkControl::ReloginAnswered(bool ok) {
    relogging_ = false;
    // Read at once, while the login's failure callback is still running; the waiting requests then
    // fail for the same reason as the login did.
    const Failure why = failure_;
    std::vector<HttpObject> waiting = std::move(awaitingLogin_);
    awaitingLogin_.clear();
    for (HttpObject& request : waiting) {
        if (ok)
            SendAgain(std::move(request));
        else if (Instance)
            Instance->QueueFailure(request, why);
    }
}

NetWorkControl::HttpObject NetWorkControl::Resigned(HttpObject request) {
    const bool retried = request.retried;
    HttpObject again = MakeRequest(std::move(request.params), request.type, std::move(request.callback),
                                   std::move(request.failack), request.isKey);
    // MakeRequest starts with `retried` false. Without carrying it over, a repeat that Send signs
    // again would lose its mark and could be repeated once more.
    again.retried = retried;
    return again;
}

void NetWorkControl::SendAgain(HttpObject request) {
    // Signed anew: the new login brings the key, and a new "Time" a new signature.
    HttpObject again = Resigned(std::move(request));
    again.retried = true;
    // The repeat joins the back of the queue, so it may reach the server after requests that were
    // added later than the original.
    HttpRequestList.push_back(std::move(again));
}

// Three waiting replies take three frames. The entry is moved out before its callback runs, which
// leaves the callback free to add to the queue, as ReloginAnswered(false) does.
void NetWorkControl::Deliver() {
    if (HttpCallBackQueue.empty()) return;
    HttpCallBack delivery = std::move(HttpCallBackQueue.front());
    HttpCallBackQueue.pop_front();
    failure_ = delivery.failure;
    delivery.call(delivery.msg);
    failure_ = Failure::kUnreachable;
}

int NetWorkControl::InFlight() { return Instance && Instance->client_ ? Instance->client_->InFlight() : 0; }

// Covers requests already handed to the client, not those still in HttpRequestList. Without a
// client there is nothing to wait for, and the answer is true at once.
bool NetWorkControl::WaitAnswered(int milliseconds) {
    if (!Instance || !Instance->client_) return true;
    return Instance->client_->WaitIdle(std::chrono::milliseconds(milliseconds));
}

// Requests already with the client are not cancelled, and END_POINT and the tick subscriptions
// stay as they are.
void NetWorkControl::ResetForTest() {
    HttpRequestList.clear();
    header.clear();
    GamePlayer = {};
    channel = kStartChannel;
    awaitingLogin_.clear();
    relogging_ = false;
    if (Instance) Instance->HttpCallBackQueue.clear();
}

// ---- account and rankings

void NetWorkControl::CreatePlayer(const std::string& nick, int sex) {
    HttpParams params{{"deviceId", pf::device::DeviceId()},
                      {"nick", nick},
                      {"sex", std::to_string(sex)},
                      {"channel", std::to_string(channel)},
                      {"gameId", GAME_ID}};
    auto created = [](const std::string& data) {
        auto info = PlayerInfo::fromString(data);
        if (!info || info->openId.empty()) return pf::Log("the new player's record is unreadable");
        // The channel in use overrides the reply's, because it is part of the per-player key that
        // the following login is checked with.
        info->channel = channel;
        PlayerPrefsExtend::Save("user", *info);
        GamePlayer = *info;
        // The login is queued from inside the reply to the registration, since it needs the openId
        // that reply brings.
        AddHttpRequest({{"openId", info->openId}, {"version", settings::kVersion}}, HttpType::login, OnLogin,
                       nullptr, true);
    };
    AddHttpRequest(std::move(params), HttpType::createPlayer, created, nullptr, true);
}

void NetWorkControl::LoginSaved() {
    if (LocalDataManager::GetInt("s1_1") != 1) return;
    PlayerInfo saved = PlayerPrefsExtend::GetValue("user", PlayerInfo{});
    // A character made without a network has no account to log in to.
    if (saved.openId.empty()) return;
    // No failure callback is given: if the login fails, the record that Create loaded stays in
    // GamePlayer.
    AddHttpRequest({{"version", settings::kVersion}, {"openId", saved.openId}}, HttpType::login, OnLogin,
                   nullptr, false);
}

void NetWorkControl::OnLogin(const std::string& data) {
    // Parsing without exceptions turns bad text into a value that is no object, and the throw
    // below sends it down the same path as a missing member. State changes only after the whole
    // record was read.
    auto j = nlohmann::json::parse(data, nullptr, false);
    LoginInfo info;
    try {
        if (!j.is_object()) throw std::runtime_error("not an object");
        info = j.get<LoginInfo>();
    } catch (const std::exception&) {
        return pf::Log("the login reply is unreadable");
    }
    // Replaces the record in memory; the saved "user" record is not rewritten here.
    GamePlayer = info.user;
    channel = info.user.channel;
    LocalDataManager::SetTime(info.now);
}

void NetWorkControl::GetRand(int type, const TextCallback& cb) {
    PlayerInfo saved = PlayerPrefsExtend::GetValue("user", PlayerInfo{});
    // Difficulty 2 asks for board 20 when type is 0 and board 22 for any other type.
    int board = LocalDataManager::GameDifficulty * 10 + (type == 0 ? 0 : 2);
    std::string cacheKey = "playerRankNum" + std::to_string(type);
    // Serves both a failed request and unreadable data: it shows the last stored place, and an
    // absent or "0" entry reads as unranked. The lambdas capture by value because they run after
    // GetRand has returned.
    auto fallback = [cb, cacheKey](const std::string&) {
        std::string cached = LocalDataManager::GetString(cacheKey);
        if (cb) cb(cached.empty() || cached == "0" ? "未上榜" : cached);
    };
    auto answered = [cb, cacheKey, fallback](const std::string& data) {
        auto place = RankInfo2::fromString(data);
        if (!place) return fallback("");
        std::string text = std::to_string(place->rank);
        LocalDataManager::SetString(cacheKey, text);
        if (cb) cb(place->rank == 0 ? "未上榜" : text);
    };
    AddHttpRequest({{"type", std::to_string(board)}, {"openId", saved.openId}}, HttpType::queryRank, answered,
                   fallback, true);
}

void NetWorkControl::GetRandLastResult(TextCallback cb) {
    PlayerInfo saved = PlayerPrefsExtend::GetValue("user", PlayerInfo{});
    // With no failure callback, the caller hears nothing when the request fails.
    AddHttpRequest(
        {{"type", std::to_string(LocalDataManager::GameDifficulty * 10)}, {"openId", saved.openId}},
        HttpType::rankResult, std::move(cb), nullptr, true);
}

void NetWorkControl::SaveGameRank(HttpParams keyValues) {
    AddHttpRequest(std::move(keyValues), HttpType::commitRank, nullptr, nullptr, true);
}

// ---- life

NetWorkControl::NetWorkControl() = default;
// Defined in this file because the unique_ptr needs the complete HttpClient to delete it, and the
// header only declares that class.
NetWorkControl::~NetWorkControl() = default;

void NetWorkControl::Create() {
    Instance = this;
    // Set before anything can be queued from here on, since MakeRequest copies the address into
    // each request.
    END_POINT = BaseAddress();
    if (END_POINT.empty()) pf::Log("no game server: online features are unavailable");
    client_ = std::make_unique<pf::net::HttpClient>();
    playTimeId_ = AddPerSecond([this] { SavePlayTime(); });
    GamePlayer = PlayerPrefsExtend::GetValue("user", PlayerInfo{});
    pf::Log(CurrentNetState() == NetState::WIFI ? "当前网络 : WIFI/宽带" : "当前网络 : 无网络");
    StartClocks();
    channel = kStartChannel;
}

void NetWorkControl::FixedUpdate() { Send(); }

void NetWorkControl::Update() {
    // Polling comes before Deliver, so a reply that arrives now can reach its callback in the same
    // frame if none is waiting ahead of it.
    if (client_) client_->Poll(std::numeric_limits<int>::max());
    Deliver();
    RunClocks();
}

void NetWorkControl::Disable() {
    SaveMoney();
    SaveTimeItem();
}

void NetWorkControl::Destroyed() {
    // Pending requests are dropped with the client; none of their callbacks runs.
    client_.reset();
    HttpCallBackQueue.clear();
    awaitingLogin_.clear();
    // The login callback that would clear this flag may have gone with the client. Left set, it
    // would make later refused requests wait for a login nobody is making.
    relogging_ = false;
    // The test keeps an older object from clearing the pointer after a newer one has taken over.
    if (Instance == this) Instance = nullptr;
}

namespace {
// Registers the component under its name during static initialisation, with no fields bound.
const pf::Register<NetWorkControl> reg("NetWorkControl", [](pf::Binder<NetWorkControl>&) {});
}  // namespace
