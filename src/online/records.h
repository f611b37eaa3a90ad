// Records the game server sends and the game keeps: the reply envelope, the player, the login reply, the
// version answer and the player's place on a board.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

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
