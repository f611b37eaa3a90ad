// What the local server's tests share: a server on its own records file and clock, and a client that signs
// its requests the way the game does and reads replies the way the game does.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../net/loopback.h"
#include "platform/device.h"
#include "platform/net/http_client.h"
#include "settings.h"
#include "standin/game_server.h"
#include "standin/wire.h"

namespace standin_test {

namespace fs = std::filesystem;
using nlohmann::json;
using Pairs = std::vector<std::pair<std::string, std::string>>;

inline const std::string kDefaultKey = settings::kSignKey;

// A small item table: a look of each rarity and sex the tests tell apart, a pet, and a car (no prize).
inline constexpr const char* kTestItems = R"([
  {"ItemType": "服饰", "ItemID": "1001", "ItemName": "格子衬衫", "ItemLevel": "D", "sex": 0},
  {"ItemType": "服饰", "ItemID": "1002", "ItemName": "星空西装", "ItemLevel": "S", "sex": 0},
  {"ItemType": "服饰", "ItemID": "1050", "ItemName": "百褶裙", "ItemLevel": "D", "sex": 1},
  {"ItemType": "发型", "ItemID": "2001", "ItemName": "寸头", "ItemLevel": "C", "sex": 0},
  {"ItemType": "发型", "ItemID": "2042", "ItemName": "齐肩发", "ItemLevel": "C", "sex": 1},
  {"ItemType": "宠物", "ItemID": "3001", "ItemName": "小橘猫", "ItemLevel": "B", "sex": 0},
  {"ItemType": "车", "ItemID": "4000", "ItemName": "二手车", "ItemLevel": "D", "sex": 0}
])";

// A reply as the game reads it: the envelope, and the data text cut from the raw body.
// NOLINTNEXTLINE(bugprone-exception-escape): plain test data; a throw while copying it fails the test.
struct Reply {
    long status = 0;
    std::string body;
    int code = -1;
    std::string msg;
    std::string sign;
    int64_t time = 0;
    std::string dataText;
    json data;
    std::string setCookie;

    bool SignedWith(const std::string& key) const {
        return sign == standin::Hmac(std::to_string(code) + dataText + std::to_string(time), key);
    }
};

inline Reply ReadReply(const pf::net::HttpReply& http) {
    Reply reply;
    reply.status = http.status;
    reply.body = http.body;
    reply.setCookie = http.SetCookie();
    const json envelope = json::parse(http.body, nullptr, false);
    if (!envelope.is_object()) return reply;
    reply.code = envelope.value("code", -1);
    reply.msg = envelope.value("msg", "");
    reply.sign = envelope.value("sign", "");
    reply.time = envelope.value("time", int64_t{0});
    constexpr std::string_view kData = "\"data\":";
    const auto at = http.body.find(kData);
    if (at != std::string::npos && !http.body.empty())
        reply.dataText = http.body.substr(at + kData.size(), http.body.size() - 1 - at - kData.size());
    reply.data = json::parse(reply.dataText, nullptr, false);
    return reply;
}

// A registered and logged-in player, as the game holds them.
// NOLINTNEXTLINE(bugprone-exception-escape): plain test data, as above.
struct Account {
    json user;
    std::string key;
    std::string cookie;
    std::string openId() const { return user.value("openId", ""); }
};

class ServerTest : public ::testing::Test {
  protected:
    // Monday 2026-03-02 10:00, the driver's start.
    static constexpr int64_t kStart = 1772445600;

    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder_ = fs::temp_directory_path() / ("standin-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        clock = kStart;
    }

    void TearDown() override {
        server.reset();
        fs::remove_all(folder_);
    }

    fs::path RecordsFile() const { return recordsAt.value_or(folder_ / "server.db"); }
    // Where the server keeps its records, when a test wants them elsewhere than its own folder.
    std::optional<fs::path> recordsAt;

    // A new server on this test's records file; the content is the shipped one unless given.
    void StartServer(std::optional<standin::ServerContent> content = std::nullopt) {
        server.reset();
        standin::GameServer::Options options;
        options.recordsFile = RecordsFile();
        options.defaultKey = kDefaultKey;
        options.clock = [this] { return clock.load(); };
        options.content = std::move(content);
        options.seed = 7;
        server = std::make_unique<standin::GameServer>(std::move(options));
        ASSERT_GT(server->Start(), 0);
    }

    // The game's running time now, as "Time" gives it: the seconds since the client started (the test's
    // start), a millisecond later for each request, so that no two requests share a signature.
    std::string RunningTime() {
        const int64_t ms = (clock.load() - clientStart) * 1000 + ++requests_;
        char text[32];
        std::snprintf(text, sizeof text, "%lld.%03lld", static_cast<long long>(ms / 1000),
                      static_cast<long long>(ms % 1000));
        // As the game writes it: no zeros closing the fraction.
        std::string time = text;
        while (time.back() == '0') time.pop_back();
        if (time.back() == '.') time.pop_back();
        return time;
    }

    // The query the game builds: the parameters in order, then Time, then the signature over the raw
    // values in key order.
    std::string Query(const Pairs& params, const std::string& key) {
        return Query(params, key, RunningTime());
    }
    static std::string Query(const Pairs& params, const std::string& key, const std::string& time) {
        standin::Params sorted;
        std::string query = "?";
        for (const auto& [name, value] : params) {
            sorted.emplace(name, value);
            query += pf::net::PercentEncode(name) + "=" + pf::net::PercentEncode(value) + "&";
        }
        sorted.emplace(standin::kTimeParam, time);
        query += std::string(standin::kTimeParam) + "=" + pf::net::PercentEncode(time) + "&";
        return query + "sign=" + standin::Hmac(standin::SignedText(sorted), key);
    }

    Reply PostRaw(const std::string& pathAndQuery, const std::string& cookie = {}) {
        pf::net::Headers headers;
        if (!cookie.empty()) headers["Cookie"] = cookie;
        return ReadReply(pf::net::testing::Exchange(client, server->BaseUrl() + pathAndQuery, {}, headers));
    }

    Reply Post(const std::string& path, const Pairs& params, const std::string& key = kDefaultKey,
               const std::string& cookie = {}) {
        return PostRaw(path + Query(params, key), cookie);
    }

    // Registers a player and logs them in, as character creation does.
    Account Register(const std::string& nick, int sex = 0, const std::string& deviceId = "a1b2c3d4e5f6") {
        Account account;
        const Reply created = Post("/one/user/create", {{"deviceId", deviceId},
                                                        {"nick", nick},
                                                        {"sex", std::to_string(sex)},
                                                        {"channel", "17"},
                                                        {"gameId", "00ff00ff00ff00ff00ff00ff00ff00ff"}});
        EXPECT_EQ(created.code, 0) << created.body;
        account.user = created.data;
        account.key = standin::PlayerKey(account.openId(), deviceId, 17, created.data.value("gameId", 0));
        const Reply login = Post("/one/login", {{"openId", account.openId()}, {"version", "1.1.0"}});
        EXPECT_EQ(login.code, 0) << login.body;
        account.cookie = login.setCookie;
        return account;
    }

    // A player-bound request signed with the player's key and carrying their cookie.
    Reply As(const Account& account, const std::string& path, const Pairs& params) {
        return Post(path, params, account.key, account.cookie);
    }
    // The reply code of a score uploaded by the player.
    int Upload(const Account& account, int board = 0, const std::string& amount = "1") {
        return As(account, "/one/user/rank/create", {{"type", std::to_string(board)}, {"amount", amount}})
            .code;
    }
    // The same player under another login's cookie.
    static Account Under(const Account& account, std::string cookie) {
        return {account.user, account.key, std::move(cookie)};
    }

    std::atomic<int64_t> clock{kStart};
    int64_t clientStart = kStart;  // the server's time when the client's running time was 0
    std::unique_ptr<standin::GameServer> server;
    pf::net::HttpClient client;

  private:
    fs::path folder_;
    int64_t requests_ = 0;
};

}  // namespace standin_test
