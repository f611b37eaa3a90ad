#include "online/records.h"

#include "platform/crypto/crypto.h"

namespace {
// Missing members keep their defaults; a member of the wrong type is an error of the whole record.
template <class T>
void Take(const nlohmann::json& j, const char* name, T& into) {
    auto it = j.find(name);
    if (it != j.end() && !it->is_null()) it->get_to(into);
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

void to_json(nlohmann::json& j, const PlayerInfo& p) {
    j = nlohmann::json{{"openId", p.openId},     {"nick", p.nick}, {"id", p.id},
                       {"deviceId", p.deviceId}, {"sex", p.sex},   {"channel", p.channel},
                       {"gameId", p.gameId}};
}

void from_json(const nlohmann::json& j, PlayerInfo& p) {
    Take(j, "openId", p.openId);
    Take(j, "nick", p.nick);
    Take(j, "id", p.id);
    Take(j, "deviceId", p.deviceId);
    Take(j, "sex", p.sex);
    Take(j, "channel", p.channel);
    Take(j, "gameId", p.gameId);
}

std::optional<PlayerInfo> PlayerInfo::fromString(const std::string& text) {
    return FromText<PlayerInfo>(text);
}

void to_json(nlohmann::json& j, const ExpireTime& e) { j = nlohmann::json{{"expire", e.expire}}; }
void from_json(const nlohmann::json& j, ExpireTime& e) { Take(j, "expire", e.expire); }

void to_json(nlohmann::json& j, const LoginInfo& l) {
    j = nlohmann::json{{"user", l.user}, {"token", l.token}, {"now", l.now}};
}
void from_json(const nlohmann::json& j, LoginInfo& l) {
    Take(j, "user", l.user);
    Take(j, "token", l.token);
    Take(j, "now", l.now);
}

void to_json(nlohmann::json& j, const ResponseCode& r) {
    j = nlohmann::json{
        {"code", r.code}, {"msg", r.msg}, {"sign", r.sign}, {"time", r.time}, {"data", r.data}};
}
std::optional<ResponseCode> ResponseCode::fromString(const std::string& text) {
    return FromText<ResponseCode>(text);
}
void from_json(const nlohmann::json& j, ResponseCode& r) {
    Take(j, "code", r.code);
    Take(j, "msg", r.msg);
    Take(j, "sign", r.sign);
    Take(j, "time", r.time);
    if (auto it = j.find("data"); it != j.end()) r.data = *it;
}

void to_json(nlohmann::json& j, const VersionData& v) {
    j = nlohmann::json{{"updata", v.updata}, {"force", v.force}, {"url", v.url}};
}
void from_json(const nlohmann::json& j, VersionData& v) {
    Take(j, "updata", v.updata);
    Take(j, "force", v.force);
    Take(j, "url", v.url);
}

void to_json(nlohmann::json& j, const RankInfo2& r) { j = nlohmann::json{{"rank", r.rank}}; }
void from_json(const nlohmann::json& j, RankInfo2& r) { Take(j, "rank", r.rank); }
std::optional<RankInfo2> RankInfo2::fromString(const std::string& text) { return FromText<RankInfo2>(text); }

void to_json(nlohmann::json& j, const GlobalRankInfo& r) {
    j = nlohmann::json{{"ranking", r.ranking}, {"nick", r.nick},         {"id", r.id},
                       {"score", r.score},     {"diffcult", r.diffcult}, {"type", r.type}};
}
void from_json(const nlohmann::json& j, GlobalRankInfo& r) {
    Take(j, "ranking", r.ranking);
    Take(j, "nick", r.nick);
    Take(j, "id", r.id);
    Take(j, "score", r.score);
    Take(j, "diffcult", r.diffcult);
    Take(j, "type", r.type);
}

void to_json(nlohmann::json& j, const RankResultInfo& r) {
    j = nlohmann::json{{"type0", r.type0}, {"type10", r.type10}, {"type20", r.type20},
                       {"type2", r.type2}, {"type12", r.type12}, {"type22", r.type22}};
}
void from_json(const nlohmann::json& j, RankResultInfo& r) {
    Take(j, "type0", r.type0);
    Take(j, "type10", r.type10);
    Take(j, "type20", r.type20);
    Take(j, "type2", r.type2);
    Take(j, "type12", r.type12);
    Take(j, "type22", r.type22);
}
std::optional<RankResultInfo> RankResultInfo::fromString(const std::string& text) {
    return FromText<RankResultInfo>(text);
}

void to_json(nlohmann::json& j, const RankInfo& r) {
    j = nlohmann::json{{"openId", r.openId}, {"type", r.type}, {"amount", r.amount}};
}
void from_json(const nlohmann::json& j, RankInfo& r) {
    Take(j, "openId", r.openId);
    Take(j, "type", r.type);
    Take(j, "amount", r.amount);
}
std::string RankInfo::decode() const { return ToBase64(*this); }
std::optional<RankInfo> RankInfo::fromString(const std::string& text) { return FromText<RankInfo>(text); }

void to_json(nlohmann::json& j, const RankCache& r) {
    j = nlohmann::json{{"diffcult", r.diffcult}, {"type", r.type}};
}
void from_json(const nlohmann::json& j, RankCache& r) {
    Take(j, "diffcult", r.diffcult);
    Take(j, "type", r.type);
}

void to_json(nlohmann::json& j, const BundleInfo& b) {
    j = nlohmann::json{{"id", b.id},
                       {"name", b.name},
                       {"description", b.description},
                       {"gameId", b.gameId},
                       {"price", b.price},
                       {"currency", b.currency},
                       {"securityId", b.securityId},
                       {"createTime", b.createTime}};
}
void from_json(const nlohmann::json& j, BundleInfo& b) {
    Take(j, "id", b.id);
    Take(j, "name", b.name);
    Take(j, "description", b.description);
    Take(j, "gameId", b.gameId);
    Take(j, "price", b.price);
    Take(j, "currency", b.currency);
    Take(j, "securityId", b.securityId);
    Take(j, "createTime", b.createTime);
}

void to_json(nlohmann::json& j, const ToolInfo& t) {
    j = nlohmann::json{{"toolId", t.toolId},     {"amount", t.amount}, {"name", t.name},
                       {"category", t.category}, {"sex", t.sex},       {"level", t.level}};
}
void from_json(const nlohmann::json& j, ToolInfo& t) {
    Take(j, "toolId", t.toolId);
    Take(j, "amount", t.amount);
    Take(j, "name", t.name);
    Take(j, "category", t.category);
    Take(j, "sex", t.sex);
    Take(j, "level", t.level);
}

void to_json(nlohmann::json& j, const BundleActivationCodeInfo& b) {
    j = nlohmann::json{{"bundle", b.bundle}, {"tools", b.tools}};
}
void from_json(const nlohmann::json& j, BundleActivationCodeInfo& b) {
    Take(j, "bundle", b.bundle);
    Take(j, "tools", b.tools);
}
std::string BundleActivationCodeInfo::decode() const { return ToBase64(*this); }
std::optional<BundleActivationCodeInfo> BundleActivationCodeInfo::fromString(const std::string& text) {
    return FromText<BundleActivationCodeInfo>(text);
}

void to_json(nlohmann::json& j, const NoticeStruct& n) {
    j = nlohmann::json{{"content", n.content}, {"createTime", n.createTime}};
}
void from_json(const nlohmann::json& j, NoticeStruct& n) {
    Take(j, "content", n.content);
    Take(j, "createTime", n.createTime);
}

void to_json(nlohmann::json& j, const NotifyZoneData& z) {
    j = nlohmann::json{{"serverId", z.serverId}, {"serverName", z.serverName}};
}
void from_json(const nlohmann::json& j, NotifyZoneData& z) {
    Take(j, "serverId", z.serverId);
    Take(j, "serverName", z.serverName);
}
