// Records the game server sends and the game keeps: the player and the login reply.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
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
