// Records the game server sends and the game keeps: the reply envelope, the player, the login reply, the
// version answer, the rankings, the gift-code bundles and the announcements.
#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

// The player as the server knows them; saved as the JSON value "user".
struct PlayerInfo {
    static constexpr const char* kTypeName = "PlayerInfo";
    std::string openId;
    std::string nick;
    int32_t id = 0;
    std::string deviceId;
    int32_t sex = 0;
    int32_t channel = 0;
    int32_t gameId = 0;
    // Nothing when the text is not a JSON object of this shape.
    static std::optional<PlayerInfo> fromString(const std::string& text);
};

// The envelope of every reply; `data` is the payload, handed on as its raw text.
// The JSON member's constructors are declared not to throw, which the exception check cannot see through.
// NOLINTNEXTLINE(bugprone-exception-escape)
struct ResponseCode {
    int32_t code = 0;
    std::string msg;
    nlohmann::json data;
    std::string sign;
    int64_t time = 0;
    // Nothing when the text is not a JSON object of this shape.
    static std::optional<ResponseCode> fromString(const std::string& text);
};

struct VersionData {
    bool updata = false;
    bool force = false;
    std::string url;
};

// The player's place on one board; 0 when unranked.
struct RankInfo2 {
    int32_t rank = 0;
    // Nothing when the text is not a JSON object of this shape.
    static std::optional<RankInfo2> fromString(const std::string& text);
};

struct ExpireTime {
    int64_t expire = 0;
};

struct LoginInfo {
    PlayerInfo user;
    ExpireTime token;
    std::string now;
};

// ---- rankings

// One row of a board; `ranking`, `diffcult` and `type` are set by the game, not by the server.
struct GlobalRankInfo {
    static constexpr const char* kTypeName = "GlobalRankInfo";
    int32_t ranking = 0;
    std::string nick;
    int32_t id = 0;
    int64_t score = 0;
    int32_t diffcult = 0;
    int32_t type = 0;
};

// The player's places in the last finished round: wealth boards typeN0, days boards typeN2 of each mode.
struct RankResultInfo {
    int32_t type0 = 0, type10 = 0, type20 = 0;
    int32_t type2 = 0, type12 = 0, type22 = 0;
    static std::optional<RankResultInfo> fromString(const std::string& text);
};

// An amount to rank on a board.
struct RankInfo {
    std::string openId;
    int32_t type = 0;
    int64_t amount = 0;
    // JSON, then UTF-8 bytes, then Base64.
    std::string decode() const;
    static std::optional<RankInfo> fromString(const std::string& text);
};

// The board the rankings open on.
struct RankCache {
    static constexpr const char* kTypeName = "RankCache";
    int32_t diffcult = 0;
    int32_t type = 0;
};

// ---- gift codes

struct BundleInfo {
    int32_t id = 0;
    std::string name;
    std::string description;
    int32_t gameId = 0;
    float price = 0;
    int32_t currency = 0;
    std::string securityId;
    std::string createTime;
};

// One grant of a bundle: `category` says what kind; `toolId` is an item row, `amount` a quantity, a house
// level or a car number.
struct ToolInfo {
    int32_t toolId = 0;
    int32_t amount = 0;
    std::string name;
    int32_t category = 0;
    int32_t sex = 0;
    int32_t level = 0;
};

struct BundleActivationCodeInfo {
    BundleInfo bundle;
    std::vector<ToolInfo> tools;
    std::string decode() const;
    static std::optional<BundleActivationCodeInfo> fromString(const std::string& text);
};

// ---- announcements

struct NoticeStruct {
    std::string content;
    std::string createTime;
};

struct NoticeInfo {
    std::vector<NoticeStruct> info;
};

// The server zone of the zone notice, which nothing sends.
struct NotifyZoneData {
    std::string serverId;
    std::string serverName;
};

// ---- JSON: each record's members listed once; the same list writes the record and reads it back.

// clang-format off
template <class V> void Members(PlayerInfo& r, V&& v) { v("openId", r.openId); v("nick", r.nick); v("id", r.id); v("deviceId", r.deviceId); v("sex", r.sex); v("channel", r.channel); v("gameId", r.gameId); }
template <class V> void Members(ExpireTime& r, V&& v) { v("expire", r.expire); }
template <class V> void Members(LoginInfo& r, V&& v) { v("user", r.user); v("token", r.token); v("now", r.now); }
template <class V> void Members(ResponseCode& r, V&& v) { v("code", r.code); v("msg", r.msg); v("sign", r.sign); v("time", r.time); v("data", r.data); }
template <class V> void Members(VersionData& r, V&& v) { v("updata", r.updata); v("force", r.force); v("url", r.url); }
template <class V> void Members(RankInfo2& r, V&& v) { v("rank", r.rank); }
template <class V> void Members(GlobalRankInfo& r, V&& v) { v("ranking", r.ranking); v("nick", r.nick); v("id", r.id); v("score", r.score); v("diffcult", r.diffcult); v("type", r.type); }
template <class V> void Members(RankResultInfo& r, V&& v) { v("type0", r.type0); v("type10", r.type10); v("type20", r.type20); v("type2", r.type2); v("type12", r.type12); v("type22", r.type22); }
template <class V> void Members(RankInfo& r, V&& v) { v("openId", r.openId); v("type", r.type); v("amount", r.amount); }
template <class V> void Members(RankCache& r, V&& v) { v("diffcult", r.diffcult); v("type", r.type); }
template <class V> void Members(BundleInfo& r, V&& v) { v("id", r.id); v("name", r.name); v("description", r.description); v("gameId", r.gameId); v("price", r.price); v("currency", r.currency); v("securityId", r.securityId); v("createTime", r.createTime); }
template <class V> void Members(ToolInfo& r, V&& v) { v("toolId", r.toolId); v("amount", r.amount); v("name", r.name); v("category", r.category); v("sex", r.sex); v("level", r.level); }
template <class V> void Members(BundleActivationCodeInfo& r, V&& v) { v("bundle", r.bundle); v("tools", r.tools); }
template <class V> void Members(NoticeStruct& r, V&& v) { v("content", r.content); v("createTime", r.createTime); }
template <class V> void Members(NotifyZoneData& r, V&& v) { v("serverId", r.serverId); v("serverName", r.serverName); }
// clang-format on

namespace records_json {
// Whether the JSON value is a whole number that the integer type holds. The reader's own conversion would
// wrap a larger number, or (from a fraction) be undefined, where a server sends more than the field takes.
template <class T>
bool Fits(const nlohmann::json& v) {
    if (v.is_number_unsigned())
        return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
    if (v.is_number_integer()) {
        const auto n = v.get<int64_t>();
        return n >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
               (n < 0 || static_cast<uint64_t>(n) <= static_cast<uint64_t>(std::numeric_limits<T>::max()));
    }
    return false;
}

// Missing members keep their defaults; a member of the wrong type, or a number the member cannot hold, is an
// error of the whole record.
template <class T>
void Take(const nlohmann::json& j, const char* name, T& into) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
        if (!Fits<T>(*it)) throw std::out_of_range(std::string("member out of range: ") + name);
    it->get_to(into);
}
}  // namespace records_json

template <class R>
concept WireRecord = requires(R& r) {
    Members(r, [](const char*, auto&) {});
};

template <WireRecord R>
void to_json(nlohmann::json& j, const R& record) {
    j = nlohmann::json::object();
    // Members only reads through the reference here.
    Members(const_cast<R&>(record), [&j](const char* name, const auto& member) { j[name] = member; });
}

template <WireRecord R>
void from_json(const nlohmann::json& j, R& record) {
    Members(record, [&j](const char* name, auto& member) { records_json::Take(j, name, member); });
}
