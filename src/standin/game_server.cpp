#include "standin/game_server.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/device.h"
#include "platform/faults.h"
#include "standin/server_records.h"
#include "standin/wire.h"

namespace standin {
namespace {

// Members keep the order they are written in, as the records list them.
using json = nlohmann::ordered_json;
using pf::net::ServerReply;
using pf::net::ServerRequest;

constexpr int64_t kDaySeconds = int64_t{24} * 3600;
constexpr int64_t kSessionSeconds = 30 * kDaySeconds;
// How far a request's moment may lie from the server's clock: a day either way, for a phone whose clock is
// off. An answer is kept (and given again to the same request) for as long as its request could be taken.
constexpr int64_t kClockWindowMs = kDaySeconds * 1000;
constexpr int64_t kKeepAnswersSeconds = 2 * kDaySeconds;
// The most seconds a client may say it has been running (three hundred years): more is no clock at all.
constexpr double kMostRunningSeconds = 1e10;

constexpr std::size_t kMaxValueBytes = 4096;
constexpr std::size_t kMaxNickBytes = 64;
constexpr std::size_t kMaxIdBytes = 128;
constexpr std::size_t kMaxAppIdDigits = 32;
constexpr std::size_t kOpenIdBytes = 8;  // 16 hexadecimal digits
constexpr std::size_t kTokenBytes = 16;  // 32 hexadecimal digits
constexpr int kOpenIdTries = 5;
constexpr int kMaxListLimit = 100;
constexpr int kSexes = 2;
constexpr int kModes = 3;
constexpr int kDaysKind = 2;                           // board kinds: 0 wealth, 1 gems, 2 days to graduation
constexpr int64_t kBoardBound = int64_t{kModes} * 10;  // a board is numbered mode * 10 + kind
constexpr const char* kSessionCookie = "sid";

// The six boards of the last round's result, as the reply names them.
constexpr int kResultBoards[] = {0, 10, 20, 2, 12, 22};

bool ValidBoard(int64_t board) { return board >= 0 && board < kBoardBound && board % 10 <= kDaysKind; }
bool HigherIsBetter(int board) { return board % 10 != kDaysKind; }

// The scores a board of each kind can hold: money, gems, days to graduation.
struct ScoreRange {
    int64_t low, high;
};
constexpr ScoreRange kScoreRanges[] = {{0, kMostMoney}, {0, kMostGems}, {1, kMostDays}};
static_assert(std::size(kScoreRanges) == kDaysKind + 1);

bool Digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Whether the text is a number as the game writes "Time" ("0", "12.5", "1.234567E+07"): no sign, no leading
// zero, no fraction ending in zero. The values of a request are signed run together, so a number that may be
// written more ways than one would let digits move from one value into the next under the same signature.
bool GameNumberForm(std::string_view text) {
    std::string_view mantissa = text.substr(0, text.find('E'));
    if (mantissa.size() < text.size()) {
        const std::string_view exponent = text.substr(mantissa.size() + 1);
        if (exponent.size() < 3 || (exponent[0] != '+' && exponent[0] != '-') || !Digits(exponent.substr(1)))
            return false;
    }
    const std::string_view whole = mantissa.substr(0, mantissa.find('.'));
    if (!Digits(whole) || (whole.size() > 1 && whole[0] == '0')) return false;
    if (whole.size() == mantissa.size()) return true;
    const std::string_view fraction = mantissa.substr(whole.size() + 1);
    return Digits(fraction) && fraction.back() != '0';
}

// The client's running time in "Time", in milliseconds; nothing when it is none.
std::optional<int64_t> RunningMs(std::string_view text) {
    if (!GameNumberForm(text)) return std::nullopt;
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) ||
        seconds < 0 || seconds > kMostRunningSeconds)
        return std::nullopt;
    return std::llround(seconds * 1000);
}

// Whether the bytes are well-formed UTF-8 without control characters.
bool CleanText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80                   ? 1
                                   : lead >= 0xF0 && lead < 0xF5 ? 4
                                   : lead >= 0xE0                ? 3
                                   : lead >= 0xC2 && lead < 0xE0 ? 2
                                                                 : 0;
        if (length == 0 || i + length > text.size() || (length == 1 && lead < 0x20) || lead == 0x7F)
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

bool HexDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string RandomHex(std::size_t bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device entropy;
    std::string text;
    for (std::size_t i = 0; i < bytes; ++i) {
        const auto byte = static_cast<unsigned>(entropy()) & 0xFF;
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// "2026/03/02 10:00:00" of local seconds since 1970.
std::string DateText(int64_t localSeconds) {
    const auto t = static_cast<std::time_t>(localSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);  // the seconds are local already
    char text[80];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

json PlayerJson(const Player& p) {
    return {{"openId", p.openId}, {"nick", p.nick},       {"id", p.id},      {"deviceId", p.deviceId},
            {"sex", p.sex},       {"channel", p.channel}, {"gameId", p.game}};
}

std::string KeyOf(const Player& p) { return PlayerKey(p.openId, p.deviceId, p.channel, p.game); }

// What a handler answers: a refusal code, or the data with the key that signs it and a cookie to set.
struct Answer {
    int code = 0;
    std::string msg;
    json data;
    std::string key;     // empty: the key the request matched
    std::string cookie;  // a whole "Set-Cookie" value, or empty
    bool keep = false;   // the signature was good: the answer is given again to the same request
};

Answer Refuse(int code, std::string msg) { return {code, std::move(msg), nullptr, {}, {}, false}; }
Answer Data(json data) { return {0, {}, std::move(data), {}, {}, false}; }

// One verified request as a handler sees it.
struct Call {
    const Params& params;
    std::optional<Player> cookiePlayer;
    std::optional<Player> openIdPlayer;
    int64_t now;
    int64_t runningMs = 0;  // the client's running time as the request gives it

    const std::string* Text(const char* name) const {
        const auto found = params.find(name);
        return found == params.end() ? nullptr : &found->second;
    }

    // A decimal integer parameter within [low, high], written as the game writes it (no sign but "-", no
    // leading zero), or nothing.
    std::optional<int64_t> Integer(const char* name, int64_t low, int64_t high) const {
        const std::string* text = Text(name);
        if (!text || text->empty()) return std::nullopt;
        int64_t value = 0;
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
        if (error != std::errc() || end != text->data() + text->size() || value < low || value > high ||
            std::to_string(value) != *text)
            return std::nullopt;
        return value;
    }

    std::optional<bool> Flag(const char* name) const {
        const std::string* text = Text(name);
        if (text && *text == "true") return true;
        if (text && *text == "false") return false;
        return std::nullopt;
    }

    // A text parameter of 1 to `maxBytes` clean UTF-8 bytes, or nothing.
    const std::string* Clean(const char* name, std::size_t maxBytes) const {
        const std::string* text = Text(name);
        return text && !text->empty() && text->size() <= maxBytes && CleanText(*text) ? text : nullptr;
    }
};

}  // namespace

int64_t RoundAt(int64_t localSeconds) {
    if (localSeconds < kFirstRoundStart) return 1;
    return (localSeconds - kFirstRoundStart) / kRoundSeconds + 1;
}

// What a request's cookie names.
enum class CookieLogin { kNone, kLive, kGone };

struct GameServer::Impl {
    using Handler = Answer (Impl::*)(const Call&);
    struct Endpoint {
        const char* path;
        bool playerBound;  // needs the login cookie of a player
        Handler handle;
        bool login = false;  // the login itself, which the game signs with the default key
    };

    Options options;
    pf::net::HttpServer http;
    std::mutex mutex;  // one request at a time: records, content and the lottery's generator
    std::unique_ptr<ServerRecords> records;
    ServerContent content;
    std::mt19937 random;
    bool opened = false;

    static const Endpoint kEndpoints[];

    explicit Impl(Options o) : options(std::move(o)) {
        if (!options.clock) options.clock = [] { return pf::device::Now(); };
        random.seed(options.seed ? *options.seed : std::random_device()());
    }

    void Open() {
        if (opened) return;
        opened = true;
        records = std::make_unique<ServerRecords>(options.recordsFile);
        content = options.content ? std::move(*options.content) : ServerContent::FromAssets();
        // Damaged shipped files are worth a complaint the driver sees.
        for (const auto& error : content.errors()) pf::Fault("game server content: " + error);
    }

    ServerReply Serve(const Endpoint& endpoint, const ServerRequest& request) {
        std::lock_guard lock(mutex);
        const auto sign = request.params.find(kSignParam);
        const std::string signText = sign == request.params.end() ? std::string() : sign->second;
        if (records && records->ok() && signText.size() == kSignLength)
            if (auto kept = records->Answered(endpoint.path, signText, options.clock() - kKeepAnswersSeconds))
                return Reply(*kept);
        std::string key = options.defaultKey;
        Answer answer = Verify(endpoint, request, key);
        if (answer.code != 0)
            pf::Log(std::string("game server: ") + endpoint.path + " refused, code " +
                    std::to_string(answer.code) + " (" + answer.msg + ")");
        if (!answer.key.empty()) key = answer.key;
        const std::string data = answer.data.dump(-1, ' ', false, json::error_handler_t::replace);
        const KeptAnswer given{Envelope(answer.code, answer.msg, data, key, NowMs()), answer.cookie};
        // Only an answer to a good signature is kept: a forged request must not decide what the real one
        // with the same signature is told.
        if (answer.keep) {
            const int64_t now = options.clock();
            if (!records->KeepAnswer(endpoint.path, signText, now, given, now - kKeepAnswersSeconds))
                pf::Log(std::string("game server: ") + endpoint.path + " answer not kept");
        }
        return Reply(given);
    }

    static ServerReply Reply(const KeptAnswer& given) {
        ServerReply reply(200, given.body);
        if (!given.cookie.empty()) reply.headers.emplace_back("Set-Cookie", given.cookie);
        return reply;
    }

    // Checks the parameters, the signature, the cookie and the request's moment, then runs the handler.
    // `key` becomes the key the request matched.
    Answer Verify(const Endpoint& endpoint, const ServerRequest& request, std::string& key) {
        if (!records || !records->ok()) return Refuse(kServerFault, "records unavailable");
        Params params;
        for (const auto& [name, value] : request.params) {
            // A repeated name would make the signed text ambiguous.
            if (!params.emplace(name, value).second) return Refuse(kBadRequest, "repeated parameter");
            if (value.size() > kMaxValueBytes) return Refuse(kBadRequest, "parameter too long");
        }
        const auto sign = params.find(kSignParam);
        const auto time = params.find(kTimeParam);
        if (sign == params.end() || sign->second.size() != kSignLength || time == params.end())
            return Refuse(kBadRequest, "unsigned request");
        const auto runningMs = RunningMs(time->second);
        if (!runningMs) return Refuse(kBadRequest, "no time");
        Call call{params, {}, {}, options.clock(), *runningMs};
        std::optional<Session> session;
        const CookieLogin login = LoginOf(request, call.now, session);
        // A login that has ended cannot tell which key the request needs: the game logs in again.
        if (login == CookieLogin::kGone && !endpoint.login) return Refuse(kNotLoggedIn, "login ended");
        if (session) call.cookiePlayer = session->player;
        if (const auto openId = params.find("openId"); openId != params.end())
            call.openIdPlayer = records->PlayerByOpenId(openId->second);
        if (!MatchKey(endpoint, call, sign->second, key)) return Refuse(kBadSign, "bad sign");
        Answer answer = Checked(endpoint, call, session);
        answer.keep = true;
        return answer;
    }

    Answer Checked(const Endpoint& endpoint, const Call& call, const std::optional<Session>& session) {
        // The login dates each later request: the client's running time counts from its start, which the
        // login fixed on the server's clock.
        if (session && !endpoint.login) {
            const int64_t momentMs = session->clientStartMs + call.runningMs;
            if (std::llabs(momentMs - call.now * 1000) > kClockWindowMs)
                return Refuse(kNotLoggedIn, "request out of its time");
        }
        if (endpoint.playerBound && !session) return Refuse(kNotLoggedIn, "not logged in");
        return (this->*endpoint.handle)(call);
    }

    CookieLogin LoginOf(const ServerRequest& request, int64_t now, std::optional<Session>& session) {
        const auto cookie = request.Header("Cookie");
        const std::string token = cookie ? CookieValue(*cookie, kSessionCookie) : std::string();
        if (token.empty()) return CookieLogin::kNone;
        session = records->SessionOf(token, now);
        return session ? CookieLogin::kLive : CookieLogin::kGone;
    }

    // The keys a request may be signed with. The default key, which every copy of the game holds, only
    // where the game signs with it: the login, and any request before a login. A request under a login
    // needs that player's own key; a login also takes the key of the player it names (after a new
    // character the game still holds the old player's cookie, but signs with the new player's key).
    bool MatchKey(const Endpoint& endpoint, const Call& call, const std::string& sign, std::string& key) {
        const std::string signedText = SignedText(call.params);
        std::vector<std::string> keys;
        if (endpoint.login || !call.cookiePlayer) keys.push_back(options.defaultKey);
        if (endpoint.login && call.openIdPlayer) keys.push_back(KeyOf(*call.openIdPlayer));
        if (!endpoint.login && call.cookiePlayer) keys.push_back(KeyOf(*call.cookiePlayer));
        for (const auto& candidate : keys) {
            if (!SameSignature(Hmac(signedText, candidate), sign)) continue;
            key = candidate;
            return true;
        }
        return false;
    }

    Answer CreateUser(const Call& call) {
        const std::string* deviceId = call.Clean("deviceId", kMaxIdBytes);
        const std::string* nick = call.Clean("nick", kMaxNickBytes);
        const auto sex = call.Integer("sex", 0, kSexes - 1);
        const auto channel = call.Integer("channel", 0, INT32_MAX);
        const std::string* appId = call.Text("gameId");
        if (!deviceId || !nick || !sex || !channel || !appId || !HexDigits(*appId) ||
            appId->size() > kMaxAppIdDigits)
            return Refuse(kBadRequest, "bad player");
        const auto game = records->GameNumber(Lower(*appId));
        if (!game) return Refuse(kServerFault, "cannot register");
        for (int i = 0; i < kOpenIdTries; ++i) {
            const auto player = records->CreatePlayer(RandomHex(kOpenIdBytes), *nick, *deviceId,
                                                      static_cast<int>(*sex), *channel, *game);
            if (player) return Data(PlayerJson(*player));
        }
        return Refuse(kServerFault, "cannot register");
    }

    Answer Login(const Call& call) {
        if (!call.Clean("version", kMaxIdBytes)) return Refuse(kBadRequest, "no version");
        if (!call.openIdPlayer) return Refuse(kUnknownPlayer, "unknown player");
        const Player& player = *call.openIdPlayer;
        const std::string token = RandomHex(kTokenBytes);
        const int64_t expires = call.now + kSessionSeconds;
        if (!records->OpenSession(token, player.id, call.now, expires, call.now * 1000 - call.runningMs))
            return Refuse(kServerFault, "no session");
        Answer answer = Data({{"user", PlayerJson(player)},
                              {"token", {{"expire", expires * 1000}}},
                              {"now", DateText(call.now)}});
        // The client checks a login reply with the key the new cookie selects: the player's own.
        answer.key = KeyOf(player);
        answer.cookie = std::string(kSessionCookie) + "=" + token;
        return answer;
    }

    Answer SubmitScore(const Call& call) {
        const auto board = call.Integer("type", 0, kBoardBound);
        if (!board || !ValidBoard(*board)) return Refuse(kBadRequest, "bad score");
        const int b = static_cast<int>(*board);
        // A score that no life can reach is refused, not listed first.
        const ScoreRange& range = kScoreRanges[b % 10];
        const auto amount = call.Integer("amount", range.low, range.high);
        if (!amount) return Refuse(kBadRequest, "bad score");
        if (!records->SubmitScore(RoundAt(call.now), b, call.cookiePlayer->id, *amount, HigherIsBetter(b),
                                  call.now))
            return Refuse(kServerFault, "score not kept");
        return Data(json::object());
    }

    Answer UpdateUser(const Call& call) {
        const bool hasData = call.Text("data"), hasSex = call.Text("sex");
        if (!hasData && !hasSex) return Refuse(kBadRequest, "nothing to update");
        const auto sex = call.Integer("sex", 0, kSexes - 1);
        if (hasSex && !sex) return Refuse(kBadRequest, "bad sex");
        // The host's login text is "token&user"; the stand-in cannot ask a platform about the token, so it
        // keeps only the user it names.
        const std::string* data = call.Clean("data", kMaxValueBytes);
        const auto split = data ? data->rfind('&') : std::string::npos;
        if (hasData && (split == std::string::npos || split == 0 || split + 1 == data->size()))
            return Refuse(kBadRequest, "bad login text");
        const int64_t player = call.cookiePlayer->id;
        const bool kept = (!sex || records->SetSex(player, static_cast<int>(*sex))) &&
                          (!hasData || records->SetPlatformUser(player, data->substr(split + 1)));
        return kept ? Data(json::object()) : Refuse(kServerFault, "not kept");
    }

    Answer ListBoard(const Call& call) {
        const auto limit = call.Integer("limit", 1, kMaxListLimit);
        const auto board = call.Integer("type", 0, kBoardBound);
        // "sum" is checked but changes nothing: each player has one standing a board a round, so there is
        // nothing to add up.
        const auto sum = call.Flag("sum");
        const auto desc = call.Flag("desc");
        if (!limit || !board || !ValidBoard(*board) || !sum || !desc) return Refuse(kBadRequest, "bad board");
        json list = json::array();
        for (const auto& entry :
             records->Board(RoundAt(call.now), static_cast<int>(*board), static_cast<int>(*limit), *desc))
            list.push_back({{"nick", entry.nick}, {"id", entry.id}, {"score", entry.score}});
        return Data(std::move(list));
    }

    int PlaceOf(const Player& player, int64_t round, int board) {
        return records->Place(round, board, player.id, HigherIsBetter(board));
    }

    Answer QueryPlace(const Call& call) {
        const auto board = call.Integer("type", 0, kBoardBound);
        if (!board || !ValidBoard(*board)) return Refuse(kBadRequest, "bad board");
        if (!call.openIdPlayer) return Refuse(kUnknownPlayer, "unknown player");
        return Data({{"rank", PlaceOf(*call.openIdPlayer, RoundAt(call.now), static_cast<int>(*board))}});
    }

    Answer QueryLastRound(const Call& call) {
        const auto mode = call.Integer("type", 0, kBoardBound);
        if (!mode || *mode % 10 != 0 || !ValidBoard(*mode)) return Refuse(kBadRequest, "bad board");
        if (!call.openIdPlayer) return Refuse(kUnknownPlayer, "unknown player");
        const int64_t last = RoundAt(call.now) - 1;
        json result = json::object();
        for (int board : kResultBoards)
            result["type" + std::to_string(board)] = last < 1 ? 0 : PlaceOf(*call.openIdPlayer, last, board);
        return Data(std::move(result));
    }

    Answer RedeemCode(const Call& call) {
        const std::string* typed = call.Text("activationCode");
        if (!typed || !call.Text("openId")) return Refuse(kBadRequest, "no code");
        const Player& player = *call.cookiePlayer;
        // A code is redeemed for the player who is logged in, and only by them.
        if (!call.openIdPlayer || call.openIdPlayer->id != player.id)
            return Refuse(kNotLoggedIn, "not your login");
        std::string code;
        const GiftBundle* bundle = content.FindCode(*typed, &code);
        if (!bundle) return Refuse(kBadCode, "no such code");
        json tools = json::array();
        for (const auto& tool : bundle->tools)
            if (!tool.sex || *tool.sex == player.sex)
                tools.push_back(
                    {{"category", tool.category}, {"toolId", tool.toolId}, {"amount", tool.amount}});
        if (tools.empty()) return Refuse(kBadCode, "nothing for this player");
        if (!records->UseCode(player.id, code, call.now)) return Refuse(kCodeUsed, "code used");
        return Data({{"bundle", {{"name", bundle->name}, {"description", bundle->description}}},
                     {"tools", std::move(tools)}});
    }

    Answer ListAnnouncements(const Call& call) {
        if (!call.Integer("a", INT64_MIN, INT64_MAX)) return Refuse(kBadRequest, "bad request");
        json list = json::array();
        for (const auto& a : content.announcements())
            list.push_back({{"content", a.content}, {"createTime", a.createTime}});
        return Data(std::move(list));
    }

    Answer DrawLottery(const Call& call) {
        const auto type = call.Integer("type", 0, INT32_MAX);
        const DrawOdds* odds = type ? content.Odds(static_cast<int>(*type)) : nullptr;
        if (!odds) return Refuse(kBadRequest, "no such draw");
        // A paid draw names the sex it is for and gives the draw's full count; the ad draw asks for an
        // amount and is for the player's own sex.
        const auto man = call.Integer("man", 0, kSexes - 1);
        const auto amount = call.Integer("amount", 1, odds->items);
        if (call.Text("man") ? !man : !amount) return Refuse(kBadRequest, "bad draw");
        const int sex = man ? static_cast<int>(*man) : call.cookiePlayer->sex;
        const int count = man ? odds->items : static_cast<int>(*amount);
        const auto prizes = content.Draw(*odds, sex, count, random);
        // A short draw would still be charged in full by the game; better no draw at all.
        if (static_cast<int>(prizes.size()) < count) return Refuse(kServerFault, "nothing to draw");
        json list = json::array();
        for (const auto& prize : prizes) list.push_back({{"name", prize.name}, {"id", prize.id}});
        return Data(std::move(list));
    }
};

const GameServer::Impl::Endpoint GameServer::Impl::kEndpoints[] = {
    {"/one/user/create", false, &Impl::CreateUser},
    {"/one/login", false, &Impl::Login, true},
    {"/one/user/rank/create", true, &Impl::SubmitScore},
    {"/one/user/update", true, &Impl::UpdateUser},
    {"/one/user/rank/v1/list", false, &Impl::ListBoard},
    {"/one/user/rank/v1/query", false, &Impl::QueryPlace},
    {"/one/user/rank/v1/query/last", false, &Impl::QueryLastRound},
    {"/one/activation/bundle", true, &Impl::RedeemCode},
    {"/one/announcement/list", false, &Impl::ListAnnouncements},
    {"/one/tool/rand/v1", true, &Impl::DrawLottery},
};

GameServer::GameServer(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {
    for (const auto& endpoint : Impl::kEndpoints)
        impl_->http.Post(endpoint.path, [this, &endpoint](const ServerRequest& request) {
            return impl_->Serve(endpoint, request);
        });
}

GameServer::~GameServer() { Stop(); }

int GameServer::Start() {
    impl_->Open();
    return impl_->http.Start();
}

void GameServer::Stop() { impl_->http.Stop(); }

std::string GameServer::BaseUrl() const { return impl_->http.BaseUrl(); }

}  // namespace standin
