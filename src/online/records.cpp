#include "online/records.h"

#include "platform/crypto/crypto.h"

namespace {
// Missing members keep their defaults; a member of the wrong type is an error of the whole record.
template <class T>
void Take(const nlohmann::json& j, const char* name, T& into) {
    auto it = j.find(name);
    if (it != j.end() && !it->is_null()) it->get_to(into);
}

// Each record's members, listed once: the same list writes the record and reads it back.

template <class V>
void Members(PlayerInfo& r, V&& v) {
    v("openId", r.openId);
    v("nick", r.nick);
    v("id", r.id);
    v("deviceId", r.deviceId);
    v("sex", r.sex);
    v("channel", r.channel);
    v("gameId", r.gameId);
}

template <class V>
void Members(ExpireTime& r, V&& v) {
    v("expire", r.expire);
}

template <class V>
void Members(LoginInfo& r, V&& v) {
    v("user", r.user);
    v("token", r.token);
    v("now", r.now);
}

template <class V>
void Members(ResponseCode& r, V&& v) {
    v("code", r.code);
    v("msg", r.msg);
    v("sign", r.sign);
    v("time", r.time);
    v("data", r.data);
}

template <class V>
void Members(VersionData& r, V&& v) {
    v("updata", r.updata);
    v("force", r.force);
    v("url", r.url);
}

template <class V>
void Members(RankInfo2& r, V&& v) {
    v("rank", r.rank);
}

template <class V>
void Members(GlobalRankInfo& r, V&& v) {
    v("ranking", r.ranking);
    v("nick", r.nick);
    v("id", r.id);
    v("score", r.score);
    v("diffcult", r.diffcult);
    v("type", r.type);
}

template <class V>
void Members(RankResultInfo& r, V&& v) {
    v("type0", r.type0);
    v("type10", r.type10);
    v("type20", r.type20);
    v("type2", r.type2);
    v("type12", r.type12);
    v("type22", r.type22);
}

template <class V>
void Members(RankInfo& r, V&& v) {
    v("openId", r.openId);
    v("type", r.type);
    v("amount", r.amount);
}

template <class V>
void Members(RankCache& r, V&& v) {
    v("diffcult", r.diffcult);
    v("type", r.type);
}

template <class V>
void Members(BundleInfo& r, V&& v) {
    v("id", r.id);
    v("name", r.name);
    v("description", r.description);
    v("gameId", r.gameId);
    v("price", r.price);
    v("currency", r.currency);
    v("securityId", r.securityId);
    v("createTime", r.createTime);
}

template <class V>
void Members(ToolInfo& r, V&& v) {
    v("toolId", r.toolId);
    v("amount", r.amount);
    v("name", r.name);
    v("category", r.category);
    v("sex", r.sex);
    v("level", r.level);
}

template <class V>
void Members(BundleActivationCodeInfo& r, V&& v) {
    v("bundle", r.bundle);
    v("tools", r.tools);
}

template <class V>
void Members(NoticeStruct& r, V&& v) {
    v("content", r.content);
    v("createTime", r.createTime);
}

template <class V>
void Members(NotifyZoneData& r, V&& v) {
    v("serverId", r.serverId);
    v("serverName", r.serverName);
}

template <class R>
void Write(nlohmann::json& j, const R& record) {
    j = nlohmann::json::object();
    // Members only reads through the reference here.
    Members(const_cast<R&>(record), [&j](const char* name, const auto& member) { j[name] = member; });
}

template <class R>
void Read(const nlohmann::json& j, R& record) {
    Members(record, [&j](const char* name, auto& member) { Take(j, name, member); });
}

template <class T>
std::optional<T> FromText(const std::string& text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    try {
        return j.get<T>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

template <class T>
std::string ToBase64(const T& record) {
    return pf::crypto::Base64Encode(pf::crypto::AsBytes(nlohmann::json(record).dump()));
}
}  // namespace

void to_json(nlohmann::json& j, const PlayerInfo& r) { Write(j, r); }
void from_json(const nlohmann::json& j, PlayerInfo& r) { Read(j, r); }

void to_json(nlohmann::json& j, const ExpireTime& r) { Write(j, r); }
void from_json(const nlohmann::json& j, ExpireTime& r) { Read(j, r); }

void to_json(nlohmann::json& j, const LoginInfo& r) { Write(j, r); }
void from_json(const nlohmann::json& j, LoginInfo& r) { Read(j, r); }

void to_json(nlohmann::json& j, const ResponseCode& r) { Write(j, r); }
void from_json(const nlohmann::json& j, ResponseCode& r) { Read(j, r); }

void to_json(nlohmann::json& j, const VersionData& r) { Write(j, r); }
void from_json(const nlohmann::json& j, VersionData& r) { Read(j, r); }

void to_json(nlohmann::json& j, const RankInfo2& r) { Write(j, r); }
void from_json(const nlohmann::json& j, RankInfo2& r) { Read(j, r); }

void to_json(nlohmann::json& j, const GlobalRankInfo& r) { Write(j, r); }
void from_json(const nlohmann::json& j, GlobalRankInfo& r) { Read(j, r); }

void to_json(nlohmann::json& j, const RankResultInfo& r) { Write(j, r); }
void from_json(const nlohmann::json& j, RankResultInfo& r) { Read(j, r); }

void to_json(nlohmann::json& j, const RankInfo& r) { Write(j, r); }
void from_json(const nlohmann::json& j, RankInfo& r) { Read(j, r); }

void to_json(nlohmann::json& j, const RankCache& r) { Write(j, r); }
void from_json(const nlohmann::json& j, RankCache& r) { Read(j, r); }

void to_json(nlohmann::json& j, const BundleInfo& r) { Write(j, r); }
void from_json(const nlohmann::json& j, BundleInfo& r) { Read(j, r); }

void to_json(nlohmann::json& j, const ToolInfo& r) { Write(j, r); }
void from_json(const nlohmann::json& j, ToolInfo& r) { Read(j, r); }

void to_json(nlohmann::json& j, const BundleActivationCodeInfo& r) { Write(j, r); }
void from_json(const nlohmann::json& j, BundleActivationCodeInfo& r) { Read(j, r); }

void to_json(nlohmann::json& j, const NoticeStruct& r) { Write(j, r); }
void from_json(const nlohmann::json& j, NoticeStruct& r) { Read(j, r); }

void to_json(nlohmann::json& j, const NotifyZoneData& r) { Write(j, r); }
void from_json(const nlohmann::json& j, NotifyZoneData& r) { Read(j, r); }

std::optional<PlayerInfo> PlayerInfo::fromString(const std::string& text) {
    return FromText<PlayerInfo>(text);
}
std::optional<ResponseCode> ResponseCode::fromString(const std::string& text) {
    return FromText<ResponseCode>(text);
}
std::optional<RankInfo2> RankInfo2::fromString(const std::string& text) { return FromText<RankInfo2>(text); }
std::optional<RankResultInfo> RankResultInfo::fromString(const std::string& text) {
    return FromText<RankResultInfo>(text);
}
std::string RankInfo::decode() const { return ToBase64(*this); }
std::optional<RankInfo> RankInfo::fromString(const std::string& text) { return FromText<RankInfo>(text); }
std::string BundleActivationCodeInfo::decode() const { return ToBase64(*this); }
std::optional<BundleActivationCodeInfo> BundleActivationCodeInfo::fromString(const std::string& text) {
    return FromText<BundleActivationCodeInfo>(text);
}
