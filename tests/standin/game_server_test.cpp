/*
 * Runs the local server through real HTTP requests and checks its replies, signatures, cookies and
 * stored records. A test starts the server, usually with the small content below, registers
 * players, and then sends requests signed with a player's key and carrying the login's cookie.
 * Time is the fixture's clock, counted in seconds, which the tests move forward to reach expiry,
 * forgotten answers and new ranking rounds. Starting the server a second time in a test reopens
 * the same records file, which is how restarts and older or damaged files are tried.
 */
#include <sqlite3.h>

#include <cctype>
#include <fstream>
#include <set>

#include "server_fixture.h"
#include "standin/server_content.h"

namespace standin_test {
namespace {

using standin::ServerContent;

// Seconds, the unit of the fixture's clock.
constexpr int64_t kHour = 3600;
constexpr int64_t kWeek = kHour * 24 * 7;

// One code of each sort the tests need.
constexpr const char* kCodes = R"([
  {"code": "CARD-ONE", "name": "一号会员卡", "description": "广告走开", "tools": [{"category": 101}]},
  {"code": "LOOKS", "name": "新衣", "description": "一件衣服", "tools": [
    {"category": 0, "toolId": 1001}, {"category": 0, "toolId": 1050}]},
  {"code": "HIS-ONLY", "name": "男装", "description": "只有男装", "tools": [{"category": 0, "toolId": 1001}]}
])";
// Type 0 draws from three rarities. Type 1 wants only rarity A, which no test item has, so that
// draw cannot be filled. Type 2 gives a single item of rarity D, which leaves just one outfit for
// each sex.
constexpr const char* kLottery = R"({
  "kinds": {"outfit": 1, "hair": 1, "pet": 1},
  "draws": [{"type": 0, "items": 10, "levels": {"D": 1, "C": 1, "B": 1}},
            {"type": 1, "items": 10, "levels": {"A": 1}},
            {"type": 2, "items": 1, "levels": {"D": 1}}]
})";
constexpr const char* kNotices = R"([{"content": "停水通知", "createTime": "2026/03/01 09:00:00"}])";

// Small fixed content, so that tests can name exact item ids and codes.
ServerContent SmallContent() { return ServerContent::FromTexts(kNotices, kCodes, kLottery, kTestItems); }

// ---- the whole way of a new player, over HTTP, with the shipped content

TEST_F(ServerTest, NewPlayerIsRegisteredLoggedInRankedAndRedeemsACodeOnce) {
    // No content is passed here, so the server runs with the shipped files and the checks below
    // avoid their exact texts.
    StartServer();
    // The nick holds the two characters that separate parameters in a query, and the gameId mixes
    // upper and lower case hex digits.
    const Reply created = Post("/one/user/create", {{"deviceId", "a1b2c3d4e5f6"},
                                                    {"nick", "穷=快乐&自由"},
                                                    {"sex", "1"},
                                                    {"channel", "17"},
                                                    {"gameId", "00FF00ff00ff00ff00ff00ff00ff00ff"}});
    ASSERT_EQ(created.code, 0) << created.body;
    EXPECT_TRUE(created.SignedWith(kDefaultKey));
    const json& user = created.data;
    EXPECT_GE(user.value("openId", "").size(), 5u);
    EXPECT_EQ(user["nick"], "穷=快乐&自由");  // "&" and "=" arrive intact
    EXPECT_EQ(user["deviceId"], "a1b2c3d4e5f6");
    EXPECT_EQ(user["sex"], 1);
    EXPECT_EQ(user["channel"], 17);
    // The gameId was sent as hex text but comes back as a number, and it is this number that goes
    // into the player's key below.
    EXPECT_TRUE(user["gameId"].is_number_integer());
    EXPECT_TRUE(user["id"].is_number_integer());
    // The exact envelope: data last, no newline after the closing brace.
    EXPECT_EQ(created.body.rfind("{\"code\":0,\"msg\":\"\",\"sign\":\"", 0), 0u) << created.body;
    EXPECT_EQ(created.body.back(), '}');
    EXPECT_EQ(created.dataText.rfind(R"({"openId":)", 0), 0u) << created.dataText;  // the record's own order

    const std::string openId = user["openId"];
    // The key is worked out from the new record's openId, device, channel and gameId, so both
    // sides can reach it without its being sent.
    const std::string key = standin::PlayerKey(openId, "a1b2c3d4e5f6", 17, user["gameId"].get<int64_t>());
    const Reply login = Post("/one/login", {{"openId", openId}, {"version", "1.1.0"}});
    ASSERT_EQ(login.code, 0) << login.body;
    EXPECT_TRUE(login.SignedWith(key));  // a login reply is checked with the player's own key
    EXPECT_FALSE(login.SignedWith(kDefaultKey));
    EXPECT_EQ(login.data["user"], user);
    EXPECT_EQ(login.dataText.rfind(R"({"user":)", 0), 0u) << login.dataText;
    EXPECT_EQ(login.data["now"], "2026/03/02 10:00:00");
    // The token's expiry is in milliseconds while kStart is in seconds, hence the factor of 1000.
    EXPECT_GT(login.data["token"]["expire"].get<int64_t>(), kStart * 1000);
    ASSERT_EQ(login.setCookie.rfind("sid=", 0), 0u);
    EXPECT_EQ(login.setCookie.find(';'), std::string::npos);  // bare, no attributes
    // From here As() signs with this key and sends this cookie; both are needed for requests that
    // act for the player.
    const Account me{user, key, login.setCookie};

    ASSERT_EQ(As(me, "/one/user/rank/create", {{"type", "10"}, {"amount", "5000000"}}).code, 0);
    const Reply board = As(me, "/one/user/rank/v1/list",
                           {{"limit", "50"}, {"type", "10"}, {"sum", "true"}, {"desc", "true"}});
    ASSERT_EQ(board.code, 0) << board.body;
    EXPECT_TRUE(board.SignedWith(key));
    EXPECT_EQ(board.data,
              json::parse(R"([{"nick":"穷=快乐&自由","id":)" + user["id"].dump() + R"(,"score":5000000}])"));
    const Reply place = As(me, "/one/user/rank/v1/query", {{"type", "10"}, {"openId", openId}});
    EXPECT_EQ(place.data, json::parse(R"({"rank":1})")) << place.body;

    const Reply notices = As(me, "/one/announcement/list", {{"a", "0"}});
    ASSERT_EQ(notices.code, 0);
    ASSERT_TRUE(notices.data.is_array());
    ASSERT_FALSE(notices.data.empty());
    for (const auto& notice : notices.data) {
        EXPECT_FALSE(notice["content"].get<std::string>().empty());
        EXPECT_TRUE(notice["createTime"].is_string());
    }

    // The code is sent in small letters with blanks around it, as a player might type it, and must
    // still be found.
    const Pairs redeem{{"openId", openId}, {"activationCode", " quguanggao "}};
    const Reply first = As(me, "/one/activation/bundle", redeem);
    ASSERT_EQ(first.code, 0) << first.body;
    EXPECT_TRUE(first.SignedWith(key));
    // The member card needs neither an item nor an amount, so toolId is told as 0 and amount as 1.
    EXPECT_EQ(first.data["tools"], json::parse(R"([{"category":101,"toolId":0,"amount":1}])"));
    EXPECT_FALSE(first.data["bundle"]["name"].get<std::string>().empty());
    EXPECT_TRUE(first.data["bundle"]["description"].is_string());
    // As() builds a new request with its own Time, so this is a second redemption and not the
    // first one sent again. The refusal is signed as well, since the client checks the signature
    // of the reply.
    const Reply second = As(me, "/one/activation/bundle", redeem);
    EXPECT_EQ(second.code, standin::kCodeUsed);
    EXPECT_TRUE(second.SignedWith(key));
}

// ---- each endpoint's own rules

TEST_F(ServerTest, LoginAfterANewCharacterTakesTheOldCookieWithTheNewKey) {
    StartServer(SmallContent());
    const Account old = Register("旧号");
    // A new character is registered under the old login, signed with the old player's key.
    const Reply created = Post("/one/user/create",
                               {{"deviceId", "a1b2c3d4e5f6"},
                                {"nick", "新号"},
                                {"sex", "0"},
                                {"channel", "17"},
                                {"gameId", "00ff00ff00ff00ff00ff00ff00ff00ff"}},
                               old.key, old.cookie);
    ASSERT_EQ(created.code, 0) << created.body;
    EXPECT_TRUE(created.SignedWith(old.key));  // the reply is signed with the key that matched
    // The new key can be made only now, because openId and gameId come from the reply to the
    // registration.
    const std::string newKey = standin::PlayerKey(created.data["openId"].get<std::string>(), "a1b2c3d4e5f6",
                                                  17, created.data["gameId"].get<int64_t>());
    // Login is the one request that may pair a cookie with another player's key: the game still
    // holds the old cookie when it logs the new character in.
    const Reply login =
        Post("/one/login", {{"openId", created.data["openId"]}, {"version", "1.1.0"}}, newKey, old.cookie);
    ASSERT_EQ(login.code, 0) << login.body;
    EXPECT_TRUE(login.SignedWith(newKey));
    EXPECT_NE(login.setCookie, old.cookie);
    // The new cookie belongs to the new player; the old one was dropped at the new player's login only.
    const Account fresh{created.data, newKey, login.setCookie};
    EXPECT_EQ(As(fresh, "/one/user/rank/create", {{"type", "0"}, {"amount", "1"}}).code, 0);
    // Registering and logging in the new character did not end the old player's own session.
    EXPECT_EQ(As(old, "/one/user/rank/create", {{"type", "0"}, {"amount", "1"}}).code, 0);
}

TEST_F(ServerTest, UpdateChangesTheSexTheAdDrawIsForAndKeepsNoToken) {
    StartServer(SmallContent());
    const Account me = Register("改名不改命", 0);
    // The ad draw names no sex: it is for the player's own. Only rarity D is weighted, which only the
    // outfits have.
    auto adDraws = [&] {
        // Twenty draws of one item each are gathered in a set, so a single draw for the wrong sex
        // would show as a second id.
        std::set<int> ids;
        for (int i = 0; i < 20; ++i) {
            const Reply draw = As(me, "/one/tool/rand/v1", {{"type", "2"}, {"amount", "1"}});
            EXPECT_EQ(draw.data.size(), 1u) << draw.body;
            // The size is checked again before indexing, as EXPECT does not stop the lambda when
            // the list is empty.
            if (draw.data.size() == 1) ids.insert(draw.data[0]["id"].get<int>());
        }
        return ids;
    };
    // Registered with sex 0, the player can only get outfit 1001; after the update to sex 1 below,
    // the same draw gives only 1050.
    EXPECT_EQ(adDraws(), (std::set<int>{1001}));
    // The data value is a token and a user joined by "&". It is accepted, but the login reply
    // further down must not give the token back.
    EXPECT_EQ(As(me, "/one/user/update", {{"data", "platform-token-123&user-9"}}).code, 0);
    EXPECT_EQ(As(me, "/one/user/update", {{"sex", "1"}}).code, 0);
    EXPECT_EQ(adDraws(), (std::set<int>{1050}));
    const Reply login = Post("/one/login", {{"openId", me.openId()}, {"version", "1.1.0"}});
    EXPECT_EQ(login.data["user"]["sex"], 1);
    EXPECT_EQ(login.body.find("platform-token-123"), std::string::npos);
}

TEST_F(ServerTest, PaidDrawGivesTenOfTheSexItNames) {
    StartServer(SmallContent());
    const Account me = Register("抽卡少年", 0);
    // The pet 3001 has no sex and is in both sets; the outfits and hairstyles differ.
    const std::set<int> his{1001, 2001, 3001}, hers{1050, 2042, 3001};
    for (const auto& [man, allowed] : {std::pair{"0", his}, std::pair{"1", hers}}) {
        // The player stays at sex 0 throughout, so the second pass with man=1 shows that the
        // request's sex decides here, and not the player's.
        const Reply draw = As(me, "/one/tool/rand/v1", {{"type", "0"}, {"man", man}});
        ASSERT_EQ(draw.code, 0) << draw.body;
        ASSERT_EQ(draw.data.size(), 10u);
        for (const auto& prize : draw.data) {
            EXPECT_TRUE(allowed.count(prize["id"].get<int>())) << prize << " for man=" << man;
            EXPECT_TRUE(prize["name"].is_string());
        }
    }
    // The odds list types 0, 1 and 2, so type 3 is the caller's mistake, while type 1 below is
    // listed but cannot be filled and counts as the server's fault.
    EXPECT_EQ(As(me, "/one/tool/rand/v1", {{"type", "3"}, {"man", "0"}}).code,
              standin::kBadRequest);  // not listed
    // No item has the rarity this draw wants: no draw rather than an empty one the game would charge for.
    EXPECT_EQ(As(me, "/one/tool/rand/v1", {{"type", "1"}, {"man", "0"}}).code, standin::kServerFault);
}

TEST_F(ServerTest, ACodeGivesEachSexItsOwnLookAndNothingElseIsNoCode) {
    StartServer(SmallContent());
    const Account him = Register("他", 0), her = Register("她", 1);
    const Reply his =
        As(him, "/one/activation/bundle", {{"openId", him.openId()}, {"activationCode", "looks"}});
    const Reply hers =
        As(her, "/one/activation/bundle", {{"openId", her.openId()}, {"activationCode", "LOOKS"}});
    // LOOKS holds 1001 for sex 0 and 1050 for sex 1. Each player is given only the matching one,
    // whatever the case the code is typed in.
    EXPECT_EQ(his.data["tools"], json::parse(R"([{"category":0,"toolId":1001,"amount":1}])")) << his.body;
    EXPECT_EQ(hers.data["tools"], json::parse(R"([{"category":0,"toolId":1050,"amount":1}])")) << hers.body;
    // A code with nothing for her is refused and stays unused.
    const Pairs hisOnly{{"openId", her.openId()}, {"activationCode", "HIS-ONLY"}};
    // This is the same answer an unknown code gets; a success with an empty tools list would use
    // the code up for nothing.
    EXPECT_EQ(As(her, "/one/activation/bundle", hisOnly).code, standin::kBadCode);
    EXPECT_EQ(As(her, "/one/activation/bundle", {{"openId", her.openId()}, {"activationCode", "NOPE"}}).code,
              standin::kBadCode);
    // Codes are per player: his use does not use up hers.
    EXPECT_EQ(
        As(her, "/one/activation/bundle", {{"openId", her.openId()}, {"activationCode", "card-one"}}).code,
        0);
    EXPECT_EQ(
        As(him, "/one/activation/bundle", {{"openId", him.openId()}, {"activationCode", "CARD-ONE"}}).code,
        0);
}

// A request sent again, at once or later, is given the first answer again and changes nothing more; a new
// request for the same code is refused.
TEST_F(ServerTest, ARequestSentAgainGetsTheSameAnswerAndRedeemsOnce) {
    StartServer(SmallContent());
    const Account me = Register("手快");
    constexpr int kAtOnce = 12;
    const Pairs redeem{{"openId", me.openId()}, {"activationCode", "CARD-ONE"}};
    // The query is built once, so all twelve requests have the same Time and signature; that is
    // what makes them one request sent again and not twelve new ones.
    const std::string url = server->BaseUrl() + "/one/activation/bundle" + Query(redeem, me.key);
    std::vector<Reply> replies;
    for (int i = 0; i < kAtOnce; ++i)
        client.PostForm(url, "", {{"Cookie", me.cookie}},
                        [&replies](const pf::net::HttpReply& reply) { replies.push_back(ReadReply(reply)); });
    // The replies may be counted only after both steps: WaitIdle lets the transfers end, and Poll
    // hands the finished replies to the callbacks that fill the vector.
    ASSERT_TRUE(client.WaitIdle(pf::net::testing::kPatience));
    client.Poll(kAtOnce);
    ASSERT_EQ(replies.size(), static_cast<std::size_t>(kAtOnce));
    for (const Reply& reply : replies) {
        EXPECT_EQ(reply.code, 0) << reply.body;
        // The whole body must match, not just the code: a repeat is answered with the first reply
        // and not worked out again.
        EXPECT_EQ(reply.body, replies[0].body);
    }
    // The same parameters with a new Time make a new request, which meets the code already used.
    EXPECT_EQ(As(me, "/one/activation/bundle", redeem).code, standin::kCodeUsed);

    // A draw sent three times is one draw, told three times.
    const std::string draw = "/one/tool/rand/v1" + Query({{"type", "0"}, {"man", "0"}}, me.key);
    const Reply first = PostRaw(draw, me.cookie);
    ASSERT_EQ(first.code, 0) << first.body;
    // An hour later the first answer is still kept, so the repeats below must show the same
    // prizes.
    clock += 3600;
    for (int i = 0; i < 2; ++i) EXPECT_EQ(PostRaw(draw, me.cookie).body, first.body);
    EXPECT_NE(As(me, "/one/tool/rand/v1", {{"type", "0"}, {"man", "0"}}).body, first.body);
    // A login sent again hands out the same cookie and opens no second session.
    const std::string login =
        "/one/login" + Query({{"openId", me.openId()}, {"version", "1.1.0"}}, kDefaultKey);
    const Reply again = PostRaw(login);
    EXPECT_EQ(PostRaw(login).setCookie, again.setCookie);
    // The cookie handed out twice belongs to a working session of this player.
    EXPECT_EQ(Upload(Under(me, again.setCookie)), 0);
}

// The login fixes where the client's running time stands on the server's clock; a later request whose
// running time puts it more than a day from the server's clock is refused, as is one kept and sent again
// once its answer is forgotten.
TEST_F(ServerTest, ARequestOutOfItsTimeIsRefused) {
    StartServer(SmallContent());
    const Account me = Register("守时");
    const Pairs score{{"type", "0"}, {"amount", "10"}};
    // This text is kept for the whole test: it is accepted now and sent again unchanged at the
    // end.
    const std::string old = "/one/user/rank/create" + Query(score, me.key);
    ASSERT_EQ(PostRaw(old, me.cookie).code, 0);
    constexpr int64_t kDay = 24 * kHour;
    // The login stays as it was while two days pass, so the cases measure the running time against
    // the server's clock and not against the moment of login.
    clock += 2 * kDay;
    const struct {
        const char* what;
        int64_t ahead;  // how far the moment the request gives lies after the server's clock
        int code;
    } cases[] = {
        {"on time", 0, 0},
        {"a minute short of a day behind", -(kDay - 60), 0},
        {"a minute short of a day ahead", kDay - 60, 0},
        {"a day and a minute behind", -(kDay + 60), standin::kNotLoggedIn},
        {"a day and a minute ahead", kDay + 60, standin::kNotLoggedIn},
    };
    for (const auto& c : cases) {
        // An earlier start makes the running time longer, so the request gives a later moment.
        // With ahead at 86340, the client's start moves back 86340 seconds and its request lies
        // that far after the server's clock.
        clientStart = kStart - c.ahead;
        EXPECT_EQ(As(me, "/one/user/rank/create", score).code, c.code) << c.what;
    }
    // Put back, because the remaining requests rely on a client that keeps time with the server.
    clientStart = kStart;
    // "Time=1" on a client that has run for two days.
    EXPECT_EQ(PostRaw("/one/user/rank/create" + Query(score, me.key, "1"), me.cookie).code,
              standin::kNotLoggedIn);
    // Three days on, the first answer is forgotten and its request is too old.
    clock += kDay;
    EXPECT_EQ(PostRaw(old, me.cookie).code, standin::kNotLoggedIn);
    // The session itself is still good after three days; what was refused above was the request's
    // time.
    EXPECT_EQ(As(me, "/one/user/rank/create", score).code, 0);
}

// Anyone can log in as a player whose open id they know (the game signs its start's login with the key
// every copy holds), but that login's cookie does nothing without the player's own key.
TEST_F(ServerTest, AForgedLoginCannotActAsThePlayer) {
    StartServer(SmallContent());
    // The device id goes into the player's key, so someone who knows only the open id cannot work
    // the key out.
    const Account me = Register("受害者", 0, "secret-device-id");
    const Reply forged = Post("/one/login", {{"openId", me.openId()}, {"version", "1.1.0"}});
    ASSERT_EQ(forged.code, 0);
    const Pairs redeem{{"openId", me.openId()}, {"activationCode", "CARD-ONE"}};
    const Pairs score{{"type", "0"}, {"amount", "999999"}};
    // Each request is tried with the cookie of that login and with none, and signed with the
    // default key both times.
    for (const std::string& cookie : {forged.setCookie, std::string()}) {
        EXPECT_NE(Post("/one/activation/bundle", redeem, kDefaultKey, cookie).code, 0) << cookie;
        EXPECT_NE(Post("/one/user/rank/create", score, kDefaultKey, cookie).code, 0) << cookie;
        EXPECT_NE(Post("/one/tool/rand/v1", {{"type", "0"}, {"man", "0"}}, kDefaultKey, cookie).code, 0);
    }
    // The player, logged in again, still has the code and the board to themselves.
    const Account back =
        Under(me, Post("/one/login", {{"openId", me.openId()}, {"version", "1.1.0"}}).setCookie);
    EXPECT_EQ(As(back, "/one/activation/bundle", redeem).code, 0);
    // An empty board proves that neither score of 999999 was recorded, and the redemption above
    // that the code was still unused.
    EXPECT_EQ(
        Post("/one/user/rank/v1/list", {{"limit", "50"}, {"type", "0"}, {"sum", "true"}, {"desc", "true"}})
            .data,
        json::array());
}

// ---- refusals

TEST_F(ServerTest, RefusesWhatIsNotSignedOrNotLoggedIn) {
    StartServer(SmallContent());
    const Account me = Register("我"), other = Register("别人");
    const std::string notices = "/one/announcement/list";
    const std::string score = "/one/user/rank/create";
    const Pairs scoreParams{{"type", "0"}, {"amount", "10"}};
    // The signature is the last 40 characters of the query, in small hex digits. Turning just
    // those into capitals leaves the rest of the request valid.
    std::string upper = Query({{"a", "0"}}, kDefaultKey);
    std::transform(upper.end() - 40, upper.end(), upper.end() - 40, ::toupper);
    // The signature covers the values joined in the order of their names, without separators.
    // Time=12.5 with amount=100 and type=0 signs "12.51000", and so do "12." with "5100" and
    // "12.51" with "00". The two cases with moved digits therefore have a matching signature, and
    // must be refused for how the numbers are written. A Time may not end in a point or a needless
    // zero, and an amount may not have leading zeros.
    const struct {
        const char* what;
        std::string pathAndQuery;
        std::string cookie;
        int code;
    } cases[] = {
        {"default key", notices + Query({{"a", "0"}}, kDefaultKey), "", 0},
        {"a wrong key", notices + Query({{"a", "0"}}, "wrong"), "", standin::kBadSign},
        {"a signature in capitals", notices + upper, "", standin::kBadSign},
        {"a changed value", notices + Query({{"a", "0"}}, kDefaultKey).replace(3, 1, "1"), "",
         standin::kBadSign},
        {"no signature", notices + "?a=0&Time=1", "", standin::kBadRequest},
        {"no Time", notices + "?a=0&sign=" + standin::Hmac("0", kDefaultKey), "", standin::kBadRequest},
        {"a repeated name", notices + "?a=0&a=1&Time=1&sign=" + standin::Hmac("101", kDefaultKey), "",
         standin::kBadRequest},
        {"another player's key with my cookie", score + Query(scoreParams, other.key), me.cookie,
         standin::kBadSign},
        {"my key without a cookie", score + Query(scoreParams, me.key), "", standin::kBadSign},
        {"default key without a cookie", score + Query(scoreParams, kDefaultKey), "", standin::kNotLoggedIn},
        {"a made-up cookie", score + Query(scoreParams, kDefaultKey), "sid=0123456789abcdef",
         standin::kNotLoggedIn},
        {"my key and cookie", score + Query(scoreParams, me.key), me.cookie, 0},
        {"the default key and my cookie", score + Query(scoreParams, kDefaultKey), me.cookie,
         standin::kBadSign},
        {"a time that is no number", notices + "?a=0&Time=abc&sign=" + standin::Hmac("abc0", kDefaultKey), "",
         standin::kBadRequest},
        {"a negative time", notices + "?a=0&Time=-1&sign=" + standin::Hmac("-10", kDefaultKey), "",
         standin::kBadRequest},
        {"digits moved out of the time into the amount",
         score + Query({{"type", "0"}, {"amount", "5100"}}, me.key, "12."), me.cookie, standin::kBadRequest},
        {"digits moved from the amount into the time",
         score + Query({{"type", "0"}, {"amount", "00"}}, me.key, "12.51"), me.cookie, standin::kBadRequest},
        {"a time that ends in zero", notices + Query({{"a", "0"}}, kDefaultKey, "12.50"), "",
         standin::kBadRequest},
        {"a time in the game's exponent form", notices + Query({{"a", "0"}}, kDefaultKey, "1.234567E+07"), "",
         0},
        {"a time past any clock", notices + "?a=0&Time=1e400&sign=" + standin::Hmac("1e4000", kDefaultKey),
         "", standin::kBadRequest},
        {"an unknown player's login",
         "/one/login" + Query({{"openId", "nobody"}, {"version", "1"}}, kDefaultKey), "",
         standin::kUnknownPlayer},
        {"an unknown player's place",
         "/one/user/rank/v1/query" + Query({{"type", "0"}, {"openId", ""}}, kDefaultKey), "",
         standin::kUnknownPlayer},
        {"someone else's code redemption",
         "/one/activation/bundle" +
             Query({{"openId", other.openId()}, {"activationCode", "CARD-ONE"}}, me.key),
         me.cookie, standin::kNotLoggedIn},
    };
    for (const auto& c : cases) {
        const Reply reply = PostRaw(c.pathAndQuery, c.cookie);
        // A refusal is told by the code in the envelope; the HTTP status stays 200.
        EXPECT_EQ(reply.status, 200) << c.what;
        EXPECT_EQ(reply.code, c.code) << c.what << ": " << reply.body;
        // None of these cases is a successful login, so none may hand out a cookie.
        EXPECT_TRUE(reply.setCookie.empty()) << c.what;
        // A refusal carries null as its data, so nothing of a record comes with it.
        if (c.code != 0) {
            EXPECT_EQ(reply.dataText, "null") << c.what;
        }
    }
    // The code refused to me was not used up for its owner.
    EXPECT_EQ(
        As(other, "/one/activation/bundle", {{"openId", other.openId()}, {"activationCode", "CARD-ONE"}})
            .code,
        0);
}

TEST_F(ServerTest, MalformedParametersAreRefusedWithoutHarm) {
    StartServer(SmallContent());
    const Account me = Register("测试");
    // Two bytes that never occur in UTF-8, for the text fields that must reject a broken encoding.
    const std::string bad = "\xff\xfe";
    const struct {
        const char* path;
        Pairs params;
    } cases[] = {
        {"/one/user/create",
         {{"deviceId", "d"}, {"nick", ""}, {"sex", "0"}, {"channel", "17"}, {"gameId", "ab"}}},
        {"/one/user/create",
         {{"deviceId", "d"}, {"nick", bad}, {"sex", "0"}, {"channel", "17"}, {"gameId", "ab"}}},
        {"/one/user/create",
         {{"deviceId", "d"}, {"nick", "n"}, {"sex", "2"}, {"channel", "17"}, {"gameId", "ab"}}},
        {"/one/user/create",
         {{"deviceId", "d"}, {"nick", "n"}, {"sex", "0"}, {"channel", "x"}, {"gameId", "ab"}}},
        {"/one/user/create",
         {{"deviceId", "d"}, {"nick", "n"}, {"sex", "0"}, {"channel", "1"}, {"gameId", "xyz"}}},
        {"/one/user/create",
         {{"deviceId", std::string(200, 'd')},
          {"nick", "n"},
          {"sex", "0"},
          {"channel", "1"},
          {"gameId", "a"}}},
        {"/one/login", {{"openId", me.openId()}, {"version", ""}}},
        {"/one/user/rank/create", {{"type", "3"}, {"amount", "1"}}},
        {"/one/user/rank/create", {{"type", "0"}, {"amount", "99999999999999999999"}}},
        {"/one/user/rank/create", {{"type", "2"}, {"amount", "-5"}}},
        {"/one/user/rank/create", {{"type", "0"}, {"amount", "1e5"}}},
        {"/one/user/update", {}},
        {"/one/user/update", {{"sex", "-1"}}},
        {"/one/user/update", {{"data", "no-separator"}}},
        {"/one/user/update", {{"data", "token&"}}},
        {"/one/user/rank/v1/list", {{"limit", "0"}, {"type", "0"}, {"sum", "true"}, {"desc", "true"}}},
        {"/one/user/rank/v1/list", {{"limit", "50"}, {"type", "0"}, {"sum", "yes"}, {"desc", "true"}}},
        {"/one/user/rank/v1/list", {{"limit", "50"}, {"type", "-10"}, {"sum", "true"}, {"desc", "true"}}},
        {"/one/user/rank/v1/query/last", {{"type", "2"}, {"openId", me.openId()}}},
        {"/one/activation/bundle", {{"openId", me.openId()}}},
        {"/one/activation/bundle", {{"openId", me.openId()}, {"activationCode", bad}}},
        {"/one/announcement/list", {{"a", ""}}},
        {"/one/tool/rand/v1", {{"type", "0"}, {"man", "7"}}},
        {"/one/tool/rand/v1", {{"type", "2"}, {"amount", "2"}}},
        {"/one/tool/rand/v1", {{"type", "99"}, {"amount", "1"}}},
        {"/one/tool/rand/v1", {{"man", "0"}}},
    };
    // As() signs properly and sends a live cookie, so the parameters alone are to blame for each
    // refusal. The reply must still be signed with the player's key, or the client could not
    // accept it as the server's.
    for (const auto& c : cases) {
        const Reply reply = As(me, c.path, c.params);
        EXPECT_EQ(reply.status, 200) << c.path;
        EXPECT_NE(reply.code, 0) << c.path << ": " << reply.body;
        EXPECT_TRUE(reply.SignedWith(me.key)) << c.path;
    }
    // Raw garbage in the address itself.
    const std::string targets[] = {"?%zz=1&sign=%", "?&&&=&sign", "?sign=" + std::string(40, '0') + "&Time",
                                   "?a=" + std::string(5000, 'x') + "&Time=1&sign=" + std::string(40, '0')};
    for (const std::string& target : targets) EXPECT_NE(PostRaw("/one/login" + target).code, 0) << target;
    // A path the server does not know is the one case here answered by the HTTP status and not by
    // a code.
    EXPECT_EQ(PostRaw("/one/nothing" + Query({}, kDefaultKey)).status, 404);
    // The server is unharmed: the same player still plays.
    EXPECT_EQ(As(me, "/one/user/rank/create", {{"type", "0"}, {"amount", "1"}}).code, 0);
}

TEST_F(ServerTest, NoKeyCookieOrTokenReachesTheLog) {
    StartServer(SmallContent());
    ::testing::internal::CaptureStderr();
    // Registering happens after the capture starts, so lines written while the key and cookie are
    // made are searched too.
    const Account me = Register("保密");
    As(me, "/one/user/update", {{"data", "secret-platform-token&user-1"}});
    // This and the next two requests are refused for different reasons: a malformed amount, a
    // wrong key and an unknown player. Each takes its own way to a log line.
    As(me, "/one/user/rank/create", {{"type", "0"}, {"amount", "oops"}});
    Post("/one/user/rank/create", {{"type", "0"}, {"amount", "1"}}, "wrong-key", me.cookie);
    Post("/one/login", {{"openId", "nobody"}, {"version", "1"}});
    const std::string log = ::testing::internal::GetCapturedStderr();
    // Without this check an empty capture would pass the searches below while proving nothing.
    EXPECT_NE(log.find("refused"), std::string::npos) << log;  // the refusals were logged
    // Only the part after "sid=" is searched for, so that the token would be found even where the
    // log left the cookie's name out.
    const std::string token = me.cookie.substr(me.cookie.find('=') + 1);
    for (const std::string& secret : {me.key, token, kDefaultKey, std::string("secret-platform-token")})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

// ---- rankings

TEST_F(ServerTest, BoardsListBestFirstAndRoundsChangeEachMonday) {
    StartServer(SmallContent());
    const Account a = Register("甲"), b = Register("乙"), c = Register("丙");
    // Every upload must be accepted, even one that does not better the player's standing.
    auto upload = [this](const Account& who, int board, int64_t amount) {
        EXPECT_EQ(As(who, "/one/user/rank/create",
                     {{"type", std::to_string(board)}, {"amount", std::to_string(amount)}})
                      .code,
                  0);
    };
    // The wealth boards are asked for with sum and desc true, highest first; the graduation boards
    // with both false, fewest days first.
    auto list = [this](const Account& who, int board, bool wealth) {
        const std::string flag = wealth ? "true" : "false";
        const Reply reply =
            As(who, "/one/user/rank/v1/list",
               {{"limit", "50"}, {"type", std::to_string(board)}, {"sum", flag}, {"desc", flag}});
        std::vector<std::string> order;
        // Each entry becomes "nick:score", so one comparison covers both the order and the scores.
        for (const auto& entry : reply.data)
            order.push_back(entry["nick"].get<std::string>() + ":" + entry["score"].dump());
        return order;
    };
    // Gives the player's place counted from 1, or 0 when the player is not on that board.
    auto place = [this](const Account& who, int board) {
        return As(who, "/one/user/rank/v1/query", {{"type", std::to_string(board)}, {"openId", who.openId()}})
            .data["rank"]
            .get<int>();
    };
    upload(a, 0, 300);
    // A minute lies between the two scores of 300, so that the tie is settled by time and not by
    // the order of the records.
    clock += 60;
    upload(b, 0, 900);
    upload(c, 0, 300);  // ties with 甲, who got there first
    // 乙 stays at 900. On board 2 fewer days are better, so there 1100 stays when 1500 follows.
    upload(b, 0, 100);  // a lower upload does not lower the standing
    upload(a, 2, 1200);
    upload(b, 2, 1100);
    upload(b, 2, 1500);  // a slower graduation keeps the faster one
    EXPECT_EQ(list(a, 0, true), (std::vector<std::string>{"乙:900", "甲:300", "丙:300"}));
    EXPECT_EQ(list(a, 2, false), (std::vector<std::string>{"乙:1100", "甲:1200"}));
    EXPECT_EQ(list(a, 10, true), std::vector<std::string>{});  // another mode's board
    EXPECT_EQ(place(a, 0), 2);
    EXPECT_EQ(place(c, 0), 3);
    // 丙 never graduated, and so has place 0 on board 2 in spite of being third on board 0.
    EXPECT_EQ(place(c, 2), 0);
    EXPECT_EQ(place(b, 2), 1);

    // In round 330 there is a last round, but nobody played in it.
    const Pairs lastOfA{{"type", "0"}, {"openId", a.openId()}};
    // All six boards are told, whichever type was asked for, with 0 where the player has no place.
    EXPECT_EQ(As(a, "/one/user/rank/v1/query/last", lastOfA).data,
              json::parse(R"({"type0":0,"type10":0,"type20":0,"type2":0,"type12":0,"type22":0})"));
    // Sunday night is still this round; Monday midnight starts the next, with empty boards.
    clock = kStart - 10 * kHour + kWeek - 1;
    EXPECT_EQ(place(a, 0), 2);
    clock = kStart - 10 * kHour + kWeek;
    EXPECT_EQ(list(a, 0, true), std::vector<std::string>{});
    EXPECT_EQ(place(a, 0), 0);
    // What were 甲's current places a second ago, second on boards 0 and 2, are now those of the
    // last round.
    EXPECT_EQ(As(a, "/one/user/rank/v1/query/last", lastOfA).data,
              json::parse(R"({"type0":2,"type10":0,"type20":0,"type2":2,"type12":0,"type22":0})"));
    // The login's time confirms that the change came exactly at midnight on the server's calendar.
    const Reply login = Post("/one/login", {{"openId", a.openId()}, {"version", "1.1.0"}});
    EXPECT_EQ(login.data["now"], "2026/03/09 00:00:00");
}

// No life reaches a negative wealth, more than a wallet holds, or a graduation outside its first day and a
// hundred years; such a score is refused and never listed.
TEST_F(ServerTest, AScoreNoLifeCanReachIsRefused) {
    StartServer(SmallContent());
    const Account me = Register("诚实");
    // Each limit is tried on both sides: 999999999999999 is taken on board 10 and one more is
    // refused, and 999999999 likewise on board 11. On board 12, 0 days and 36501 days (a hundred
    // years of 365 days, and one more) are both out.
    const struct {
        int board;
        const char* amount;
        int code;
    } cases[] = {
        {10, "9223372036854775807", standin::kBadRequest},
        {10, "-1", standin::kBadRequest},
        {10, "1000000000000000", standin::kBadRequest},
        {10, "999999999999999", 0},
        {11, "1000000000", standin::kBadRequest},
        {11, "-3", standin::kBadRequest},
        {11, "999999999", 0},
        {12, "0", standin::kBadRequest},
        {12, "-1400", standin::kBadRequest},
        {12, "36501", standin::kBadRequest},
        {12, "1460", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Upload(me, c.board, c.amount), c.code) << c.board << " " << c.amount;
    // Reads the first entry of a board, best first. Since one player sent all the scores, a
    // refused one that had been stored would show up here in place of the accepted one.
    auto top = [this](int board, const char* best) {
        return Post("/one/user/rank/v1/list",
                    {{"limit", "50"}, {"type", std::to_string(board)}, {"sum", best}, {"desc", best}})
            .data[0]["score"];
    };
    // The score must come back to the last digit; a 15-digit wealth leaves no room for rounding on
    // the way.
    EXPECT_EQ(top(10, "true"), 999999999999999);
    EXPECT_EQ(top(11, "true"), 999999999);
    EXPECT_EQ(top(12, "false"), 1460);
}

TEST_F(ServerTest, BoardListStopsAtItsLimit) {
    StartServer(SmallContent());
    // Four players with the scores 0 to 3 arrive worst first, so the two entries kept by the limit
    // must be the best two and not the earliest two.
    for (int i = 0; i < 4; ++i) {
        const Account who = Register("玩家" + std::to_string(i));
        As(who, "/one/user/rank/create", {{"type", "20"}, {"amount", std::to_string(i)}});
    }
    const Reply top =
        Post("/one/user/rank/v1/list", {{"limit", "2"}, {"type", "20"}, {"sum", "true"}, {"desc", "true"}});
    ASSERT_EQ(top.data.size(), 2u);
    EXPECT_EQ(top.data[0]["score"], 3);
    EXPECT_EQ(top.data[1]["score"], 2);
}

// ---- records

TEST_F(ServerTest, RecordsOutliveARestart) {
    StartServer(SmallContent());
    const Account me = Register("长期租户");
    // A redemption and a score are made before the restart, to be looked for after it.
    ASSERT_EQ(
        As(me, "/one/activation/bundle", {{"openId", me.openId()}, {"activationCode", "CARD-ONE"}}).code, 0);
    ASSERT_EQ(As(me, "/one/user/rank/create", {{"type", "12"}, {"amount", "1400"}}).code, 0);

    // The second start takes the place of the running server and opens the same records file.
    StartServer(SmallContent());
    // The cookie of the last login still works, and so does a new login.
    EXPECT_EQ(
        As(me, "/one/activation/bundle", {{"openId", me.openId()}, {"activationCode", "CARD-ONE"}}).code,
        standin::kCodeUsed);
    const Reply board = Post("/one/user/rank/v1/list",
                             {{"limit", "50"}, {"type", "12"}, {"sum", "false"}, {"desc", "false"}});
    // The score is listed with the same nick and id, so it is still tied to its player.
    EXPECT_EQ(board.data,
              json::parse(R"([{"nick":"长期租户","id":)" + me.user["id"].dump() + R"(,"score":1400}])"));
    EXPECT_EQ(Post("/one/login", {{"openId", me.openId()}, {"version", "1.1.0"}}).code, 0);
    const Account next = Register("下一位");
    // Numbering goes on from the stored players; starting again from the first id would mix two
    // players' records.
    EXPECT_GT(next.user["id"].get<int>(), me.user["id"].get<int>());
}

TEST_F(ServerTest, SessionsExpire) {
    StartServer(SmallContent());
    const Account me = Register("过期");
    // 31 days, longer than a login lasts.
    clock += kHour * 24 * 31;
    // A cookie of an ended login is refused as no login, whatever the key, so that the game logs in again.
    EXPECT_EQ(As(me, "/one/user/rank/create", {{"type", "0"}, {"amount", "1"}}).code, standin::kNotLoggedIn);
    EXPECT_EQ(Post("/one/user/rank/create", {{"type", "0"}, {"amount", "1"}}, kDefaultKey, me.cookie).code,
              standin::kNotLoggedIn);
    // The board can be listed with no cookie at all, as other tests do, but a cookie of an ended
    // login is refused even here.
    EXPECT_EQ(
        As(me, "/one/user/rank/v1/list", {{"limit", "5"}, {"type", "0"}, {"sum", "true"}, {"desc", "true"}})
            .code,
        standin::kNotLoggedIn);
    // The login itself is taken with the ended cookie, and its new cookie works.
    const Reply login =
        Post("/one/login", {{"openId", me.openId()}, {"version", "1.1.0"}}, kDefaultKey, me.cookie);
    ASSERT_EQ(login.code, 0);
    EXPECT_EQ(Upload(Under(me, login.setCookie)), 0);
}

// A file of the earlier format (logins without the client's clock, no kept answers) keeps its players; its
// logins end, and the players log in again.
TEST_F(ServerTest, RecordsOfTheEarlierFormatKeepTheirPlayersAndEndTheirLogins) {
    StartServer(SmallContent());
    const Account me = Register("老租户");
    // The server must let go of the file before the test opens and changes it.
    server.reset();
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(RecordsFile().c_str(), &db), SQLITE_OK);
        // Puts an earlier file together from the current one: the players stay, the sessions table
        // loses the client's clock, the answers table goes, and user_version is set to 1. The old
        // login expires far in the future, so it can only be refused because of the format and not
        // because of its age.
        const char* earlier =
            "DROP TABLE sessions; DROP TABLE answers; "
            "CREATE TABLE sessions(token TEXT PRIMARY KEY, player INTEGER NOT NULL, expires INTEGER NOT "
            "NULL); "
            "INSERT INTO sessions VALUES('old', 1, 9999999999); PRAGMA user_version = 1;";
        EXPECT_EQ(sqlite3_exec(db, earlier, nullptr, nullptr, nullptr), SQLITE_OK);
        // Closed before the server starts again, so that the server finds the file free.
        sqlite3_close(db);
    }
    StartServer(SmallContent());
    // The key is right and the cookie stands in the old table for player 1, yet the login has
    // ended with the change of format.
    EXPECT_EQ(Upload(Under(me, "sid=old")), standin::kNotLoggedIn);
    const Reply login = Post("/one/login", {{"openId", me.openId()}, {"version", "1.1.0"}});
    ASSERT_EQ(login.code, 0) << login.body;
    // Signing with the key from before the change proves that the player's record came through
    // unaltered.
    EXPECT_EQ(Upload(Under(me, login.setCookie)), 0);
}

TEST_F(ServerTest, DamagedRecordsAreSetAsideAndTheServerStartsAfresh) {
    {
        // The inner block closes the stream, so that the whole text is on disk before the server
        // opens the file as a database.
        std::ofstream out(RecordsFile(), std::ios::binary);
        out << "这不是数据库，是一张欠条";
    }
    StartServer(SmallContent());
    // Registering writes a new player, which shows that a fresh, usable file has taken the damaged
    // one's place.
    const Account me = Register("重新开始");
    EXPECT_FALSE(me.cookie.empty());
    fs::path aside = RecordsFile();
    // The suffix is joined to the file's own name; "/=" would look for a file inside a folder
    // instead.
    aside += ".damaged";
    EXPECT_TRUE(fs::exists(aside));
}

// Where no records file can be made (the save's folder cannot be written, here a folder that is a plain
// file), the server still answers this run: its records live in memory.
TEST_F(ServerTest, WithoutAFileTheRecordsOfARunLiveInMemory) {
    const fs::path plain = RecordsFile().parent_path() / "plain";
    // The unnamed stream closes at the end of the statement, so the file is there when the server
    // starts.
    std::ofstream(plain) << "not a folder";
    // This path lies beneath a plain file, so neither the folder nor the database can be created.
    recordsAt = plain / "server.db";
    StartServer(SmallContent());
    const Account me = Register("只读租户");
    ASSERT_FALSE(me.cookie.empty());
    // Registering and uploading are both writes, so the records in memory must take changes and
    // not only answer reads.
    EXPECT_EQ(As(me, "/one/user/rank/create", {{"type", "12"}, {"amount", "1400"}}).code, 0);
    EXPECT_FALSE(fs::exists(*recordsAt));
}

}  // namespace
}  // namespace standin_test
