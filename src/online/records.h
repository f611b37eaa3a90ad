// Records the game server sends and the game keeps: the reply envelope, the player, the login reply, the
// version answer, the rankings, the gift-code bundles and the announcements.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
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

void to_json(nlohmann::json& j, const PlayerInfo& p);
void from_json(const nlohmann::json& j, PlayerInfo& p);
void to_json(nlohmann::json& j, const ExpireTime& e);
void from_json(const nlohmann::json& j, ExpireTime& e);
void to_json(nlohmann::json& j, const LoginInfo& l);
void from_json(const nlohmann::json& j, LoginInfo& l);
void to_json(nlohmann::json& j, const ResponseCode& r);
void from_json(const nlohmann::json& j, ResponseCode& r);
void to_json(nlohmann::json& j, const VersionData& v);
void from_json(const nlohmann::json& j, VersionData& v);
void to_json(nlohmann::json& j, const RankInfo2& r);
void from_json(const nlohmann::json& j, RankInfo2& r);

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

void to_json(nlohmann::json& j, const GlobalRankInfo& r);
void from_json(const nlohmann::json& j, GlobalRankInfo& r);
void to_json(nlohmann::json& j, const RankResultInfo& r);
void from_json(const nlohmann::json& j, RankResultInfo& r);
void to_json(nlohmann::json& j, const RankInfo& r);
void from_json(const nlohmann::json& j, RankInfo& r);
void to_json(nlohmann::json& j, const RankCache& r);
void from_json(const nlohmann::json& j, RankCache& r);
void to_json(nlohmann::json& j, const BundleInfo& b);
void from_json(const nlohmann::json& j, BundleInfo& b);
void to_json(nlohmann::json& j, const ToolInfo& t);
void from_json(const nlohmann::json& j, ToolInfo& t);
void to_json(nlohmann::json& j, const BundleActivationCodeInfo& b);
void from_json(const nlohmann::json& j, BundleActivationCodeInfo& b);
void to_json(nlohmann::json& j, const NoticeStruct& n);
void from_json(const nlohmann::json& j, NoticeStruct& n);
void to_json(nlohmann::json& j, const NotifyZoneData& z);
void from_json(const nlohmann::json& j, NotifyZoneData& z);
