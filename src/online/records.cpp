#include "online/records.h"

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
