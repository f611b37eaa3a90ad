// The game's own client code and the local server agree on the wire: the client's signatures pass the
// server's check and the server's replies pass the client's.
#include "online/network_control.h"
#include "server_fixture.h"
#include "shell/wallet.h"

namespace standin_test {
namespace {

using N = NetWorkControl;
using Type = NetWorkControl::HttpType;

class ClientAgreement : public ServerTest {
  protected:
    void SetUp() override {
        ServerTest::SetUp();
        N::ResetForTest();
        StartServer();
        N::END_POINT = server->BaseUrl();
    }
    void TearDown() override {
        N::ResetForTest();
        ServerTest::TearDown();
    }

    // One request built, sent and read as the client does it; the data text when the client accepts it.
    std::optional<std::string> Send(Type type, HttpParams params, bool isKey) {
        params.Set("Time", RunningTime());
        N::HttpObject request;
        request.type = type;
        request.key = N::GetKey(isKey);
        request.url = N::GetURL(type).value_or("");
        request.value = N::BuildQuery(params, request.key);
        const pf::net::Headers headers(N::header.begin(), N::header.end());
        return N::ReadReply(request,
                            pf::net::testing::Exchange(client, request.url + request.value, {}, headers));
    }
};

TEST_F(ClientAgreement, ANewCharacterRegistersLogsInPlaysAndLogsInAgainAtTheTitle) {
    const auto created = Send(Type::createPlayer,
                              {{"deviceId", "0123456789abcdef"},
                               {"nick", "小租 & 朋友=好"},
                               {"sex", "1"},
                               {"channel", std::to_string(N::channel)},
                               {"gameId", N::GAME_ID}},
                              true);
    ASSERT_TRUE(created);
    N::GamePlayer = PlayerInfo::fromString(*created).value();
    N::GamePlayer.channel = N::channel;
    EXPECT_EQ(N::GamePlayer.nick, "小租 & 朋友=好");
    ASSERT_TRUE(Send(Type::login, {{"openId", N::GamePlayer.openId}, {"version", settings::kVersion}}, true));
    ASSERT_EQ(N::header.count("Cookie"), 1u);

    // From now on the player's own key signs the requests made with isKey.
    EXPECT_NE(N::GetKey(true), kDefaultKey);
    EXPECT_TRUE(Send(Type::commitRank, {{"type", "0"}, {"amount", "30000"}}, true));
    const auto place = Send(Type::queryRank, {{"type", "0"}, {"openId", N::GamePlayer.openId}}, true);
    EXPECT_EQ(place, R"({"rank":1})");
    EXPECT_TRUE(Send(Type::notice, {{"a", "0"}}, true));
    const HttpParams code{{"openId", N::GamePlayer.openId}, {"activationCode", "ERSHOUCHE"}};
    EXPECT_TRUE(Send(Type::bundleActivationCode, code, true));
    EXPECT_FALSE(Send(Type::bundleActivationCode, code, true));
    const auto draw = Send(Type::randomTool, {{"type", "1"}, {"man", "1"}}, true);
    ASSERT_TRUE(draw);
    EXPECT_EQ(nlohmann::json::parse(*draw).size(), 10u);
    EXPECT_TRUE(Send(Type::getIsLogin, {{"sex", "0"}}, true));

    // The title screen's login of the saved player signs with the default key.
    const std::string cookie = N::header["Cookie"];
    ASSERT_TRUE(
        Send(Type::login, {{"version", settings::kVersion}, {"openId", N::GamePlayer.openId}}, false));
    EXPECT_NE(N::header["Cookie"], cookie);
}

// The server refuses a score past what a wallet holds, and tells the game to log in again with the code the
// game takes for that.
TEST(ClientAgreementRules, TheServerKnowsTheWalletsLimitsAndTheCodeOfAnEndedLogin) {
    EXPECT_EQ(standin::kMostMoney, Wallet::kMoneyLimit);
    EXPECT_EQ(standin::kMostGems, Wallet::kGemLimit);
    EXPECT_EQ(standin::kNotLoggedIn, N::kSessionRefused);
}

}  // namespace
}  // namespace standin_test
