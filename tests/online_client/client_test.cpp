// The server client against a small loopback server: signing and queries, reply checks, the login cookie,
// offline failure, delivery pace and quitting with requests in flight; the account flow and place queries.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "online/network_control.h"
#include "platform/device.h"
#include "platform/net/http_client.h"
#include "platform/net/http_server.h"
#include "service_fixture.h"
#include "settings.h"
#include "shell/local_data_manager.h"
#include "shell/windows.h"

namespace {

using Type = NetWorkControl::HttpType;

constexpr float kStep = 0.02f;  // one fixed step a frame

// Despite the name ToBase64hmac, the result is 40 lowercase hexadecimal digits, as the known
// vector in the first Signing test shows. Upper relies on that length.
std::string Hmac(const std::string& text, const std::string& key) { return N::ToBase64hmac(text, key); }

// The reply envelope as the server writes it: data last, signed over code, data and time.
std::string Envelope(const std::string& data, const std::string& key, int code = 0,
                     int64_t time = 1767225600000) {
    // The three parts are joined with no separator, so code 0 and data {} are signed as
    // "0{}1767225600000". The data goes in as the exact text that is sent; even a change of
    // spacing would break the signature.
    std::string sign = Hmac(std::to_string(code) + data + std::to_string(time), key);
    return "{\"code\":" + std::to_string(code) + ",\"msg\":\"\",\"sign\":\"" + sign +
           "\",\"time\":" + std::to_string(time) + ",\"data\":" + data + "}";
}

// The same envelope with the signature's letters in capitals.
std::string Upper(std::string body) {
    // The 8 skips the characters of "sign":" and lands on the first digit of the signature. The
    // body must hold that member, as every Envelope does.
    size_t from = body.find("\"sign\":\"") + 8;
    for (size_t i = from; i < from + 40; ++i) body[i] = static_cast<char>(std::toupper(body[i]));
    return body;
}

// A server that records what it is asked and answers as the test says; it can hold its answers back.
class FakeServer {
  public:
    // Holds copies of the request's parts, so a test can read them after the handler has returned.
    struct Seen {
        std::string path, target, cookie;
        std::multimap<std::string, std::string> params;
        // A missing parameter and an empty one both give an empty string.
        std::string Param(const std::string& name) const {
            auto it = params.find(name);
            return it == params.end() ? "" : it->second;
        }
    };
    using Answer = std::function<pf::net::ServerReply(const pf::net::ServerRequest&)>;

    FakeServer() {
        http.Post(
            "/one/",
            [this](const pf::net::ServerRequest& r) {
                Answer answer;
                {
                    // The request is recorded before the wait, so Requests() shows it even while
                    // its answer is held back.
                    std::unique_lock lock(mutex);
                    seen.push_back({r.path, r.target, r.Header("Cookie").value_or(""), r.params});
                    // Waiting gives up the mutex, so other requests can still be recorded and the
                    // test can still call Answer_, Release and Requests.
                    released.wait(lock, [this] { return !holding; });
                    // Copied after the wait, so a held request gets the answer that is set when it
                    // is let go, not the one set when it arrived. The copy is then called without
                    // the lock.
                    answer = this->answer;
                }
                // Until a test sets an answer, every request under /one/ gets a 404.
                return answer ? answer(r) : pf::net::ServerReply(404);
            },
            pf::net::PathMatch::kPrefix);
        http.Start();
    }
    // Release comes first, so no handler is still waiting when the server stops. The stop must be
    // explicit: http is declared before the mutex and the record, so it is destroyed after them,
    // and a handler still running would use dead members.
    ~FakeServer() {
        Release();
        http.Stop();
    }
    void Answer_(Answer a) {
        std::lock_guard lock(mutex);
        answer = std::move(a);
    }
    // The envelope is built once, so every request gets the same body and time. Pass the player's
    // key when the client holds a cookie and asks with isKey true, or the client will reject the
    // reply.
    void AnswerData(const std::string& data, const std::string& key = settings::kSignKey) {
        Answer_([body = Envelope(data, key)](const auto&) { return pf::net::ServerReply(200, body); });
    }
    void Hold() {
        std::lock_guard lock(mutex);
        holding = true;
    }
    void Release() {
        {
            std::lock_guard lock(mutex);
            holding = false;
        }
        released.notify_all();
    }
    // Returns a copy, because server threads may add to the record at any moment. The order is
    // that in which the handlers took the lock, which for requests in flight together need not be
    // the order of sending.
    std::vector<Seen> Requests() {
        std::lock_guard lock(mutex);
        return seen;
    }
    // Whether a request's "sign" is the HMAC of its decoded values in key order under `key`.
    static bool SignedWith(const Seen& s, const std::string& key) {
        // Only values are joined, without names or separators. Capitals sort before small letters,
        // so a=0 with Time=12.5 gives "12.50", although Time comes after a in the query.
        std::string text;
        for (const auto& [k, v] : s.params)  // a multimap keeps its keys in byte order
            if (k != "sign") text += v;
        return Hmac(text, key) == s.Param("sign");
    }

    pf::net::HttpServer http;

  private:
    std::mutex mutex;
    std::condition_variable released;
    bool holding = false;
    Answer answer;
    std::vector<Seen> seen;
};

class ClientTest : public ServiceTest {
  protected:
    // END_POINT is static while every test has its own server, so the address must be set again
    // each time.
    void SetUp() override {
        ServiceTest::SetUp();
        N::ResetForTest();
        N::END_POINT = server.http.BaseUrl();
    }
    // Held answers are let go before the base class destroys the game, so a test that ends early
    // leaves no request waiting on the server.
    void TearDown() override {
        server.Release();
        ServiceTest::TearDown();
    }
    // Frames until `done`, each after the requests in flight are answered; false when it never comes.
    bool RunUntil(const std::function<bool()>& done, int frames = 200) {
        // Frame() lasts 1/60 second, less than the fixed step of 0.02, so some frames pass without
        // a step. The limit of 200 frames is about 3.3 seconds of game time.
        for (int i = 0; i < frames && !done(); ++i) {
            N::WaitAnswered(2000);
            Frame();
        }
        // Checked once more, so that a condition met by the very last frame still counts.
        return done();
    }
    // Sends one request of the type and returns what reached its callbacks.
    struct Outcome {
        int successes = 0, failures = 0;
        std::string text;
        // Means something only when failures is above zero; after a success it still holds this
        // starting value.
        N::Failure why = N::Failure::kUnreachable;  // as the failure callback was told
    };
    // With isKey false the request is signed, and its reply checked, with the default key even
    // while a cookie is held. If no callback comes within the frames allowed, both counts stay 0.
    Outcome Ask(Type type, HttpParams params = {{"a", "0"}}, bool isKey = true) {
        // Shared with both callbacks, so a reply that comes after this function has given up still
        // writes to a live object.
        auto out = std::make_shared<Outcome>();
        N::AddHttpRequest(
            std::move(params), type,
            [out](const std::string& t) {
                ++out->successes;
                out->text = t;
            },
            [out](const std::string& t) {
                ++out->failures;
                out->text = t;
                // N::failure() names no request, so it is read here, while this request's own
                // failure is being reported.
                out->why = N::failure();
            },
            isKey);
        RunUntil([&] { return out->successes + out->failures > 0; });
        Frame();  // a second delivery would come now
        return *out;
    }
    // A player whose key can be built: "abcde" + "dev12" + 17 + 3.
    static PlayerInfo Player() {
        PlayerInfo p;
        p.openId = "abcde999";
        p.deviceId = "dev12345";
        p.channel = 17;
        p.gameId = 3;
        return p;
    }
    // Written out, not taken from N::PlayerKey, so that checks against it do not rest on the code
    // being tested.
    static constexpr const char* kPlayerKey = "abcdedev12173";

    // Built with the fixture, so its address exists by SetUp, and destroyed after TearDown has
    // already dropped the game.
    FakeServer server;
};

TEST(Signing, KnownVectorsForTheDigestTheKeyOrderAndTheQuery) {
    // This is the widely known HMAC-SHA1 vector. It pins both the digest and the lowercase
    // hexadecimal form.
    EXPECT_EQ(N::ToBase64hmac("The quick brown fox jumps over the lazy dog", "key"),
              "de7c9b85b8b78aa6bc8a7a36f70a90701c9db4d9");
    // Ordinal order: capitals before small letters, so "Time" comes before "a".
    HttpParams mixed{{"b", "2"}, {"a", "1"}, {"B", "3"}, {"Time", "0"}};
    // The keys sort as B, Time, a, b, which gives the values 3, 0, 1, 2.
    EXPECT_EQ(N::GetDictionaryValue(mixed), (std::vector<std::string>{"3", "0", "1", "2"}));
    EXPECT_EQ(N::GetSign(N::GetDictionaryValue(mixed), "k"), "3e38065d700fb3a55a005a0a2e9e93e06d5756e1");

    struct Case {
        HttpParams params;
        std::string query;
    };
    const std::string key = "qPmRwTzKdLxBnVa";
    // The query keeps the order in which the parameters were given and puts the signature last,
    // while the signature takes the values in key order. In the first case that is 12.5, abcde123,
    // 1.0.2.
    const Case cases[] = {
        {{{"openId", "abcde123"}, {"version", "1.0.2"}, {"Time", "12.5"}},
         "?openId=abcde123&version=1.0.2&Time=12.5&sign=c2316e5723b669abac3b5a6f80d96c2ebf689f6b"},
        // Values are encoded in the query and signed raw.
        {{{"deviceId", "dev-42"}, {"nick", "小租&="}, {"sex", "1"}, {"Time", "3"}},
         "?deviceId=dev-42&nick=%E5%B0%8F%E7%A7%9F%26%3D&sex=1&Time=3&sign="
         "81417c0e531fdd30541bef48f1a593841932043b"},
    };
    for (const auto& c : cases) EXPECT_EQ(N::BuildQuery(c.params, key), c.query);
}

TEST(Signing, ThePlayerKeyNeedsFiveCharactersOfEachIdentifier) {
    PlayerInfo p;
    p.openId = "abcde999";
    p.deviceId = "dev12345";
    p.channel = 17;
    p.gameId = 3;
    EXPECT_EQ(N::PlayerKey(p), "abcdedev12173");
    p.openId = "abcd";
    EXPECT_EQ(N::PlayerKey(p), "");
    // Exactly five characters are enough here, so the empty key below comes from the
    // four-character device id alone.
    p.openId = "abcde";
    p.deviceId = "dev1";
    EXPECT_EQ(N::PlayerKey(p), "");
}

TEST_F(ClientTest, ARequestTravelsWithTimeLastAndASignatureOverTheRawValues) {
    server.AnswerData("{}");
    // The nick holds a space, an ampersand and an equals sign, which would split or change the
    // query if they were not encoded.
    auto out = Ask(Type::createPlayer, {{"deviceId", "d"}, {"nick", "租 客&=1"}, {"sex", "1"}});
    EXPECT_EQ(out.successes, 1);
    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].path, "/one/user/create");
    EXPECT_EQ(seen[0].Param("nick"), "租 客&=1");
    const std::string& target = seen[0].target;
    // The names are searched with their leading ? or &, so the text cannot match inside a value,
    // and ?deviceId= also shows that the first parameter stays first.
    auto at = [&](const char* name) { return target.find(name); };
    EXPECT_LT(at("?deviceId="), at("&nick="));
    EXPECT_LT(at("&sex="), at("&Time="));
    EXPECT_LT(at("&Time="), at("&sign="));
    EXPECT_TRUE(FakeServer::SignedWith(seen[0], settings::kSignKey));
    EXPECT_TRUE(seen[0].cookie.empty());
}

TEST_F(ClientTest, OnlyAGoodReplyReachesTheSuccessCallback) {
    const std::string key = settings::kSignKey;
    struct Case {
        const char* what;
        int status;
        std::string body;
        bool ok;
        std::string text;
    };
    // In the case of changed data the envelope ends in 3}}, so size() - 3 is the position of the
    // digit 3. It becomes 9 while the signature still covers 3. The capitals case shows that
    // signatures are compared with regard to case, and the last case that a well-signed body does
    // not make up for an error status.
    const Case cases[] = {
        {"good", 200, Envelope("{\"rank\":3}", key), true, "{\"rank\":3}"},
        {"a string as data keeps its quotes", 200, Envelope("\"hi\"", key), true, "\"hi\""},
        {"signature in capitals", 200, Upper(Envelope("{\"rank\":3}", key)), false, ""},
        {"signed with another key", 200, Envelope("{\"rank\":3}", "SomeOtherKeyAbc"), false, ""},
        {"data changed after signing", 200,
         Envelope("{\"rank\":3}", key).replace(Envelope("{\"rank\":3}", key).size() - 3, 1, "9"), false, ""},
        {"garbage", 200, "<html>busy</html>", false, ""},
        {"empty body", 200, "", false, ""},
        {"no data member", 200, "{\"code\":0,\"msg\":\"\",\"sign\":\"00\",\"time\":1}", false, ""},
        {"non-zero code", 200, Envelope("{}", key, 5), false, ""},
        {"error status", 500, Envelope("{\"rank\":3}", key), false, ""},
    };
    for (const auto& c : cases) {
        server.Answer_([&c](const auto&) { return pf::net::ServerReply(c.status, c.body); });
        auto out = Ask(Type::queryRank);
        EXPECT_EQ(out.successes, c.ok ? 1 : 0) << c.what;
        EXPECT_EQ(out.failures, c.ok ? 0 : 1) << c.what;
        EXPECT_EQ(out.text, c.text) << c.what;
        // Only a server that answered and said no refused; the rest never reached a trustworthy server.
        const bool refused = c.body == Envelope("{}", key, 5);
        if (!c.ok) {
            EXPECT_EQ(out.why, refused ? N::Failure::kRefused : N::Failure::kUnreachable) << c.what;
        }
    }
}

TEST_F(ClientTest, TheLoginCookieIsKeptOnlyWhenItsReplyPassesAndThenSelectsThePlayerKey) {
    N::GamePlayer = Player();
    const std::string playerKey = kPlayerKey;
    // The body is signed when the answer is made, and the cookie is offered whichever key was
    // used.
    auto loginReply = [](const std::string& key) {
        return [body = Envelope("{\"user\":{},\"now\":\"\"}", key)](const auto&) {
            return pf::net::ServerReply(200, body, pf::net::ServerReply::kJson,
                                        {{"Set-Cookie", "sid=s3cr3t"}});
        };
    };
    // Signed with the default key while a cookie is offered: the cookie would select the player's key.
    server.Answer_(loginReply(settings::kSignKey));
    EXPECT_EQ(Ask(Type::login).failures, 1);
    // A cookie kept from a rejected reply would switch later requests to the player's key.
    EXPECT_TRUE(N::header.empty());

    server.Answer_(loginReply(playerKey));
    EXPECT_EQ(Ask(Type::login).successes, 1);
    ASSERT_EQ(N::header.size(), 1u);
    EXPECT_EQ(N::header.at("Cookie"), "sid=s3cr3t");

    // With the cookie held, isKey chooses the key for both directions: true takes the player's
    // key, false the default one. The cookie itself travels either way, as the last two checks
    // show.
    server.AnswerData("{}", playerKey);
    EXPECT_EQ(Ask(Type::queryRank, {{"a", "0"}}, true).successes, 1);
    server.AnswerData("{}", settings::kSignKey);
    EXPECT_EQ(Ask(Type::queryRank, {{"a", "0"}}, false).successes, 1);
    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_TRUE(FakeServer::SignedWith(seen[2], playerKey));
    EXPECT_TRUE(FakeServer::SignedWith(seen[3], settings::kSignKey));
    EXPECT_EQ(seen[2].cookie, "sid=s3cr3t");
    EXPECT_EQ(seen[3].cookie, "sid=s3cr3t");
}

TEST_F(ClientTest, ALoginWithoutCookieIsCheckedWithTheKeyOfTheCookieHeld) {
    N::GamePlayer = Player();
    server.AnswerData("{}", settings::kSignKey);
    EXPECT_EQ(Ask(Type::login).successes, 1);
    EXPECT_TRUE(N::header.empty());
    // The server's answer is unchanged, still signed with the default key; only the cookie now
    // held makes the same reply fail.
    N::header = {{"Cookie", "sid=old"}};
    EXPECT_EQ(Ask(Type::login).failures, 1);
    server.AnswerData("{}", kPlayerKey);
    EXPECT_EQ(Ask(Type::login).successes, 1);
    // A login that passes but offers no cookie leaves the old one in place.
    EXPECT_EQ(N::header.at("Cookie"), "sid=old");
}

TEST_F(ClientTest, OfflineEveryQueuedRequestFailsInOneStepUnderOneNotice) {
    pf::device::SetOnline(false);
    int failures = 0;
    for (int i = 0; i < 3; ++i)
        N::AddHttpRequest(
            {{"a", "0"}}, Type::notice, nullptr,
            [&](const std::string& t) {
                EXPECT_EQ(t, "");
                ++failures;
            },
            true);
    // A single step fails all three, unlike the online case, where one request starts in a step.
    Frame(kStep);
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"网络出现异常！"});
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(ClientTest, EachKindOfNoticeShowsOnceAtATimeAndTheClockNoticeQuitsWhenTapped) {
    N::TipMsg2("一");
    N::TipMsg2("二");
    N::TipMsg();
    N::TipMsg();
    Frame();
    // Sorted, so the check does not depend on the order in which the notices sit in the scene.
    auto shown = Toasts();
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"一", "你的设备时间出现异常！"}));
    // With the loop below this makes 5.5 seconds, long enough for the first notice to leave.
    Frame(2.5f);
    for (int i = 0; i < 30; ++i) Frame(0.1f);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"你的设备时间出现异常！"});  // it waits for a tap
    N::TipMsg2("三");  // the first notice is gone, so a new one shows
    Frame();
    EXPECT_EQ(Toasts().size(), 2u);
    net->nullTip->GetInChildren<CloseTipSlef>()->Click();  // (the quit request lasts for the process)
    EXPECT_TRUE(pf::device::quitRequested());
}

TEST_F(ClientTest, OneRequestStartsEachStepAndOneReplyIsDeliveredEachFrame) {
    server.AnswerData("{}");
    // Holding the answers keeps every started request in flight, so InFlight counts the starts.
    server.Hold();
    std::vector<int> delivered;
    for (int i = 0; i < 10; ++i)
        N::AddHttpRequest(
            {{"n", std::to_string(i)}}, Type::notice, [&, i](const std::string&) { delivered.push_back(i); },
            nullptr, true);
    Frame(kStep);
    EXPECT_EQ(N::InFlight(), 1);
    Frame(kStep);
    EXPECT_EQ(N::InFlight(), 2);  // the first is still unanswered
    for (int i = 2; i < 10; ++i) Frame(kStep);
    EXPECT_EQ(N::InFlight(), 10);
    // All ten answered before the next frame: they still come one a frame.
    server.Release();
    ASSERT_TRUE(N::WaitAnswered(2000));
    for (size_t frame = 1; frame <= 10; ++frame) {
        Frame(kStep);
        EXPECT_EQ(delivered.size(), frame);
    }
    // Requests in flight together may be answered in any order, so what is checked is that each
    // came exactly once.
    std::sort(delivered.begin(), delivered.end());
    EXPECT_EQ(delivered, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(ClientTest, QuittingWithRequestsInFlightIsPromptAndRunsNoCallback) {
    server.Hold();
    int calls = 0;
    for (int i = 0; i < 3; ++i)
        N::AddHttpRequest(
            {{"a", "0"}}, Type::notice, [&](const std::string&) { ++calls; },
            [&](const std::string&) { ++calls; }, true);
    for (int i = 0; i < 3; ++i) Frame(kStep);
    ASSERT_EQ(N::InFlight(), 3);
    auto start = std::chrono::steady_clock::now();
    // The server still holds its answers, so a shutdown that waited for them would overrun the
    // limit below. TearDown resets the pointer again, which does nothing on an empty one.
    app.reset();
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::milliseconds(1000));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(N::Instance, nullptr);
}

TEST_F(ClientTest, AServerThatIsDownFailsTheRequest) {
    // Port 1 on the loopback address normally has no listener, so the connection fails without any
    // reply.
    N::END_POINT = "http://127.0.0.1:1";
    const Outcome out = Ask(Type::notice);
    EXPECT_EQ(out.failures, 1);
    EXPECT_EQ(out.why, N::Failure::kUnreachable);
}

// A server that no longer takes the login (after a clock jump past its expiry, say) refuses every request
// under it: the client logs in again, as a start does, and sends each refused request once more.
TEST_F(ClientTest, ARequestRefusedForItsLoginIsSentOnceMoreAfterANewLogin) {
    N::GamePlayer = Player();
    N::header = {{"Cookie", "sid=ended"}};
    // Shared, because the answer is stored in the fixture's server and so outlives this test's
    // locals.
    auto refusals = std::make_shared<int>(1);  // how many requests under a login are still refused
    server.Answer_([refusals](const pf::net::ServerRequest& r) {
        // The login reply offers a cookie and is therefore signed with the player's key. Its user
        // carries the same four identifiers as Player(), so that key stays the same after the
        // login.
        if (r.path == "/one/login")
            return pf::net::ServerReply(200,
                                        Envelope(R"({"user":{"openId":"abcde999","deviceId":"dev12345",)"
                                                 R"("channel":17,"gameId":3},"now":""})",
                                                 kPlayerKey),
                                        pf::net::ServerReply::kJson, {{"Set-Cookie", "sid=fresh"}});
        if (*refusals > 0) {
            --*refusals;
            return pf::net::ServerReply(200, Envelope("null", kPlayerKey, N::kSessionRefused));
        }
        return pf::net::ServerReply(200, Envelope("[1]", kPlayerKey));
    });
    const Outcome first = Ask(Type::randomTool, {{"type", "1"}, {"man", "0"}});
    EXPECT_EQ(first.successes, 1);
    EXPECT_EQ(first.text, "[1]");
    auto seen = server.Requests();
    // The three are the refused request, the login and the request sent again.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].cookie, "sid=ended");
    EXPECT_EQ(seen[1].path, "/one/login");
    EXPECT_EQ(seen[1].cookie, "");
    EXPECT_TRUE(FakeServer::SignedWith(seen[1], settings::kSignKey));
    EXPECT_EQ(seen[2].path, "/one/tool/rand/v1");
    EXPECT_EQ(seen[2].cookie, "sid=fresh");
    EXPECT_EQ(seen[2].Param("man"), "0");
    EXPECT_TRUE(FakeServer::SignedWith(seen[2], kPlayerKey));
    // Both were signed with the same key and carry the same type and man, so a different signature
    // means that the second sending has a new Time.
    EXPECT_NE(seen[2].Param("sign"), seen[0].Param("sign"));

    // Refused again after the new login: it fails as refused, with no third try.
    *refusals = 2;
    const Outcome second = Ask(Type::randomTool, {{"type", "1"}, {"man", "0"}});
    EXPECT_EQ(second.failures, 1);
    EXPECT_EQ(second.why, N::Failure::kRefused);
    EXPECT_EQ(server.Requests().size(), 6u);
}

// A request made while a new login is on its way is signed without a cookie; when the login's cookie comes
// first, the request goes with it and is signed with the key that cookie selects.
TEST_F(ClientTest, ARequestQueuedDuringANewLoginIsSignedForTheCookieItGoesWith) {
    N::GamePlayer = Player();
    server.AnswerData("[1]", kPlayerKey);
    // This only queues the request; it starts in the step below, after the cookie has been set. A
    // signature fixed at this point would have used the default key.
    N::AddHttpRequest({{"type", "1"}}, Type::randomTool, nullptr, nullptr, true);
    N::header = {{"Cookie", "sid=fresh"}};
    Frame(kStep);
    ASSERT_TRUE(N::WaitAnswered(2000));
    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].cookie, "sid=fresh");
    EXPECT_TRUE(FakeServer::SignedWith(seen[0], kPlayerKey));
}

TEST_F(ClientTest, ANewPlayerIsRegisteredSavedAndLoggedIn) {
    const std::string device = pf::device::DeviceId();
    server.Answer_([device](const pf::net::ServerRequest& r) {
        if (r.path == "/one/user/create")
            return pf::net::ServerReply(
                200,
                Envelope("{\"openId\":\"op12345\",\"nick\":\"小租\",\"id\":7,\"deviceId\":\"" +
                             r.Param("deviceId").value_or("") + "\",\"sex\":1,\"channel\":17,\"gameId\":4}",
                         settings::kSignKey));
        // The new player's key: five of the openId, five of the device id, channel 17, game 4.
        std::string key = "op123" + device.substr(0, 5) + "17" + "4";
        // The login reply changes the channel to 21 but is signed with 17, the channel from the
        // registration, so it must be checked before its user replaces the current player.
        return pf::net::ServerReply(
            200,
            Envelope(
                "{\"user\":{\"openId\":\"op12345\",\"nick\":\"小租\",\"id\":7,\"channel\":21,\"gameId\":4},"
                "\"token\":{\"expire\":1},\"now\":\"2026/03/02 10:00:00\"}",
                key),
            pf::net::ServerReply::kJson, {{"Set-Cookie", "sid=abc"}});
    });
    N::CreatePlayer("小租", 1);
    // Channel 21 appears only in the login reply, so seeing it means that registration and login
    // have both been applied.
    ASSERT_TRUE(RunUntil([] { return N::channel == 21; }));
    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Param("nick"), "小租");
    EXPECT_EQ(seen[0].Param("channel"), "17");
    EXPECT_EQ(seen[0].Param("gameId"), N::GAME_ID);
    EXPECT_EQ(seen[0].Param("deviceId"), pf::device::DeviceId());
    EXPECT_EQ(seen[1].path, "/one/login");
    EXPECT_EQ(seen[1].Param("openId"), "op12345");
    // After a registration openId comes before version; a login from the title sends them the
    // other way round. The signature does not depend on this, since it takes values in key order.
    EXPECT_LT(seen[1].target.find("openId="), seen[1].target.find("version="));
    PlayerInfo saved = PlayerPrefsExtend::GetValue("user", PlayerInfo{});
    EXPECT_EQ(saved.openId, "op12345");
    EXPECT_EQ(saved.channel, 17);  // the record is not rewritten by the login
    EXPECT_EQ(N::GamePlayer.channel, 21);
    EXPECT_EQ(N::header.at("Cookie"), "sid=abc");
}

TEST_F(ClientTest, TheTitleLogsInOnlyASavedCharacterWithAnAccount) {
    server.AnswerData("{\"user\":{},\"now\":\"\"}");
    // Nothing is saved yet, so this call must send nothing.
    N::LoginSaved();
    PlayerInfo p = Player();
    PlayerPrefsExtend::Save("user", p);
    N::LoginSaved();  // "s1_1" is still 0
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(server.Requests().empty());
    L::SetInt("s1_1", 1);
    N::LoginSaved();
    ASSERT_TRUE(RunUntil([&] { return !server.Requests().empty(); }));
    auto seen = server.Requests()[0];
    EXPECT_EQ(seen.Param("openId"), "abcde999");
    EXPECT_LT(seen.target.find("version="), seen.target.find("openId="));
    EXPECT_TRUE(FakeServer::SignedWith(seen, settings::kSignKey));
}

TEST_F(ClientTest, PlacesAreCachedPerBoardAndFallBackWhenTheServerFails) {
    L::GameDifficulty = 2;
    std::vector<std::string> answers;
    auto ask = [&](int type) {
        // Counting from here makes the wait end on this request's answer and not on an earlier
        // one.
        size_t before = answers.size();
        N::GetRand(type, [&](const std::string& t) { answers.push_back(t); });
        EXPECT_TRUE(RunUntil([&] { return answers.size() > before; }));
        return answers.back();
    };
    server.AnswerData("{\"rank\":17}");
    EXPECT_EQ(ask(1), "17");
    // In mode 2 the argument 1 travels as type 22 and 0 as 20, so the number sent is not simply
    // the mode followed by the argument.
    EXPECT_EQ(server.Requests().back().Param("type"), "22");
    EXPECT_EQ(L::GetString("playerRankNum1"), "17");
    server.Answer_([](const auto&) { return pf::net::ServerReply(500); });
    // The request fails, so the place stored by the previous answer is given. Board 0 has nothing
    // stored, so the next check gets the text for being unranked.
    EXPECT_EQ(ask(1), "17");
    EXPECT_EQ(ask(0), "未上榜");
    EXPECT_EQ(server.Requests().back().Param("type"), "20");
    server.AnswerData("{\"rank\":0}");
    EXPECT_EQ(ask(1), "未上榜");
    // A place of 0 is stored like any other and replaces the 17, so the failed request below falls
    // back to unranked and not to the old place.
    EXPECT_EQ(L::GetString("playerRankNum1"), "0");
    server.Answer_([](const auto&) { return pf::net::ServerReply(200, "nonsense"); });
    EXPECT_EQ(ask(1), "未上榜");
}

}  // namespace
