#include "platform/net/http_server.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "loopback.h"
#include "platform/net/http_client.h"

namespace pf::net {
namespace {

using namespace std::chrono_literals;
using testing::ElapsedMs;
using testing::Exchange;

// A started server whose handlers keep the last request they saw.
class Loopback : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_GT(server.Start(), 0); }

    ServerHandler Recording(const ServerReply& reply) {
        return [this, reply](const ServerRequest& request) {
            std::lock_guard lock(mutex);
            seen = request;
            ++count;
            return reply;
        };
    }

    ServerRequest Seen() {
        std::lock_guard lock(mutex);
        return seen;
    }

    std::string Url(const std::string& path) { return server.BaseUrl() + path; }

    HttpServer server;
    HttpClient client;
    std::mutex mutex;
    ServerRequest seen;
    int count = 0;
};

TEST_F(Loopback, FormPostCarriesHeadersAndBringsBackStatusBodyAndCookies) {
    server.Post("/one/login",
                Recording({200,
                           R"({"code":0,"data":"好"})",
                           "application/json; charset=utf-8",
                           {{"Set-Cookie", "sid=abc; Path=/; HttpOnly"}, {"Set-Cookie", "lang=zh"}}}));
    HttpReply reply = Exchange(client, Url("/one/login"), "openId=u1&name=%E5%B0%8F%E6%98%8E",
                               {{"Cookie", "old=1"}, {"X-Channel", "17"}});
    EXPECT_TRUE(reply.Ok()) << reply.error;
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, R"({"code":0,"data":"好"})");
    EXPECT_EQ(reply.setCookies, (std::vector<std::string>{"sid=abc; Path=/; HttpOnly", "lang=zh"}));
    EXPECT_EQ(reply.SetCookie(), "sid=abc; Path=/; HttpOnly, lang=zh");

    const ServerRequest request = Seen();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.Header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.Header("COOKIE"), "old=1");
    EXPECT_EQ(request.Header("X-Channel"), "17");
    EXPECT_EQ(request.body, "openId=u1&name=%E5%B0%8F%E6%98%8E");
    EXPECT_EQ(request.Param("name"), "小明");
    EXPECT_EQ(request.Param("missing"), std::nullopt);
}

TEST_F(Loopback, ReplyWithoutCookiesHasNone) {
    server.Post("/one/version", Recording({200, "{}"}));
    HttpReply reply = Exchange(client, Url("/one/version"));
    EXPECT_TRUE(reply.Ok());
    EXPECT_TRUE(reply.setCookies.empty());
}

// The game sends everything in the query of an empty-bodied POST; every value must arrive exactly as written.
TEST_F(Loopback, QueryValuesArriveIntactWhateverTheyHold) {
    server.Post("/one/rename", Recording({200, "{}"}));
    const std::string values[] = {
        "小明", "a&b=c", "100% 真的?", "a+b c", "/~._-", "", "#frag", "😀\t\n", "穷=快乐&自由",
    };
    std::string query = "?";
    for (std::size_t i = 0; i < std::size(values); ++i) {
        query += "k" + std::to_string(i) + "=" + PercentEncode(values[i]) + "&";
    }
    query += "sign=" + PercentEncode("x");
    HttpReply reply = Exchange(client, Url("/one/rename" + query));
    ASSERT_TRUE(reply.Ok()) << reply.error;

    const ServerRequest request = Seen();
    EXPECT_EQ(request.path, "/one/rename");
    EXPECT_EQ(request.target, "/one/rename" + query);
    EXPECT_EQ(request.Header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_TRUE(request.body.empty());
    for (std::size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(request.Param("k" + std::to_string(i)), values[i]) << i;
    }
    EXPECT_EQ(request.Param("sign"), "x");
}

TEST_F(Loopback, RoutesByExactPathThenLongestPrefixElse404) {
    server.Post("/one/", Recording({200, "prefix"}), PathMatch::kPrefix);
    server.Post("/one/shop/", Recording({200, "shop prefix"}), PathMatch::kPrefix);
    server.Post("/one/shop/buy", Recording({200, "exact"}));
    server.Get("/one/status", Recording({200, "get"}));
    server.Post("/one/fail",
                [](const ServerRequest&) -> ServerReply { throw std::runtime_error("饭卡余额不足"); });
    const std::pair<std::string, std::pair<long, std::string>> cases[] = {
        {"/one/shop/buy", {200, "exact"}},    {"/one/shop/buy/more", {200, "shop prefix"}},
        {"/one/shop/", {200, "shop prefix"}}, {"/one/login", {200, "prefix"}},
        {"/one", {404, "not found"}},         {"/two/login", {404, "not found"}},
        {"/one/status", {200, "prefix"}},  // a GET route does not take a POST
    };
    for (const auto& [path, expected] : cases) {
        HttpReply reply = Exchange(client, Url(path));
        EXPECT_EQ(reply.status, expected.first) << path;
        EXPECT_EQ(reply.body, expected.second) << path;
        EXPECT_TRUE(reply.error.empty()) << path;
    }
    HttpReply failed = Exchange(client, Url("/one/fail"));
    EXPECT_EQ(failed.status, 500);
    EXPECT_FALSE(failed.Ok());
    EXPECT_NE(failed.body.find("饭卡余额不足"), std::string::npos);
}

TEST_F(Loopback, LaterHandlerForTheSameRouteReplacesTheFirst) {
    server.Post("/one/a", Recording({200, "first"}));
    server.Post("/one/a", Recording({200, "second"}));
    EXPECT_EQ(Exchange(client, Url("/one/a")).body, "second");
}

TEST_F(Loopback, RepliesWaitForPollAndComeOnePerCall) {
    server.Post("/one/tick", Recording({200, "{}"}));
    constexpr int kRequests = 10;
    int delivered = 0;
    const auto caller = std::this_thread::get_id();
    for (int i = 0; i < kRequests; ++i) {
        client.PostForm(Url("/one/tick"), "", {}, [&](const HttpReply& reply) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            EXPECT_TRUE(reply.Ok());
            ++delivered;
        });
    }
    ASSERT_TRUE(client.WaitIdle(testing::kPatience));
    EXPECT_EQ(client.InFlight(), 0);
    EXPECT_EQ(client.Waiting(), kRequests);
    EXPECT_EQ(delivered, 0);  // answered, but nothing runs until polled
    EXPECT_EQ(client.Poll(0), 0);
    for (int frame = 1; frame <= kRequests; ++frame) {
        EXPECT_EQ(client.Poll(1), 1);
        EXPECT_EQ(delivered, frame);
    }
    EXPECT_EQ(client.Poll(1), 0);
    EXPECT_EQ(count, kRequests);
}

TEST_F(Loopback, CallbackMayPostTheNextRequest) {
    server.Post("/one/step", Recording({200, "{}"}));
    int answers = 0;
    client.PostForm(Url("/one/step"), "", {}, [&](const HttpReply&) {
        ++answers;
        client.PostForm(Url("/one/step"), "", {}, [&](const HttpReply&) { ++answers; });
    });
    ASSERT_TRUE(client.WaitIdle(testing::kPatience));
    EXPECT_EQ(client.Poll(1), 1);
    ASSERT_TRUE(client.WaitIdle(testing::kPatience));
    EXPECT_EQ(client.Poll(1), 1);
    EXPECT_EQ(answers, 2);
}

TEST_F(Loopback, OversizedReplyFailsInsteadOfFillingMemory) {
    HttpClient small{{.maxReplyBytes = 1000}};
    server.Post("/one/big", Recording({200, std::string(5000, 'x')}));
    server.Post("/one/fits", Recording({200, std::string(1000, 'x')}));
    HttpReply big = Exchange(small, Url("/one/big"));
    EXPECT_FALSE(big.Ok());
    EXPECT_NE(big.error.find("larger than"), std::string::npos) << big.error;
    EXPECT_TRUE(big.body.empty());
    EXPECT_EQ(Exchange(small, Url("/one/fits")).body.size(), 1000u);
}

TEST_F(Loopback, SlowHandlerMeetsTheClientTimeout) {
    std::atomic<bool> release{false};
    server.Post("/one/slow", [&release](const ServerRequest&) {
        for (int i = 0; i < 100 && !release; ++i) std::this_thread::sleep_for(10ms);
        return ServerReply{200, "late"};
    });
    HttpClient impatient{{.connectTimeout = 200ms, .totalTimeout = 200ms}};
    const auto start = std::chrono::steady_clock::now();
    HttpReply reply = Exchange(impatient, Url("/one/slow"));
    EXPECT_LT(ElapsedMs(start), 1000);
    EXPECT_EQ(reply.status, 0);
    EXPECT_FALSE(reply.error.empty());
    release = true;
}

TEST_F(Loopback, StopWaitsForARunningHandlerWhoseAnswerStillGoesOut) {
    std::atomic<bool> entered{false};
    server.Post("/one/busy", [&entered](const ServerRequest&) {
        entered = true;
        std::this_thread::sleep_for(200ms);
        return ServerReply{200, "done"};
    });
    HttpReply got;
    client.PostForm(Url("/one/busy"), "", {}, [&got](const HttpReply& reply) { got = reply; });
    for (int i = 0; i < 500 && !entered; ++i) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(entered);
    const auto start = std::chrono::steady_clock::now();
    server.Stop();
    EXPECT_LT(ElapsedMs(start), 2000);
    EXPECT_EQ(server.Port(), 0);
    ASSERT_TRUE(client.WaitIdle(testing::kPatience));
    client.Poll(1);
    EXPECT_EQ(got.status, 200) << got.error;
    EXPECT_EQ(got.body, "done");
}

TEST(HttpServerLifecycle, StartsStopsAndStartsAgain) {
    HttpServer server;
    EXPECT_EQ(server.Port(), 0);
    EXPECT_EQ(server.BaseUrl(), "");
    server.Stop();  // nothing to stop
    server.Get("/ping", [](const ServerRequest&) { return ServerReply{200, "pong"}; });
    const int port = server.Start();
    ASSERT_GT(port, 0);
    EXPECT_EQ(server.Start(), port);
    EXPECT_EQ(server.BaseUrl(), "http://127.0.0.1:" + std::to_string(port));

    HttpClient client{{.connectTimeout = 500ms, .totalTimeout = 500ms}};
    EXPECT_EQ(Exchange(client, server.BaseUrl() + "/ping").status, 404);  // a POST finds no GET route
    const std::string address = server.BaseUrl() + "/ping";
    server.Stop();
    server.Stop();
    EXPECT_EQ(server.Port(), 0);
    EXPECT_FALSE(Exchange(client, address).error.empty());  // nobody listens any more

    server.Post("/ping", [](const ServerRequest&) { return ServerReply{200, "pong"}; });
    ASSERT_GT(server.Start(), 0);
    EXPECT_EQ(Exchange(client, server.BaseUrl() + "/ping").body, "pong");
}

TEST(HttpServerLifecycle, StopIsNotHeldUpForLongByAClientThatSaysNothing) {
    HttpServer server;
    const int port = server.Start();
    ASSERT_GT(port, 0);
    testing::MuteConnection mute(port);
    ASSERT_TRUE(mute.Connected());
    std::this_thread::sleep_for(50ms);  // let the server take the connection and start reading
    const auto start = std::chrono::steady_clock::now();
    server.Stop();
    EXPECT_LT(ElapsedMs(start), 2500);
}

TEST(HttpServerLifecycle, DestroyingARunningServerStopsIt) {
    std::string address;
    {
        HttpServer server;
        server.Post("/x", [](const ServerRequest&) { return ServerReply{}; });
        ASSERT_GT(server.Start(), 0);
        address = server.BaseUrl() + "/x";
    }
    HttpClient client{{.connectTimeout = 500ms, .totalTimeout = 500ms}};
    EXPECT_FALSE(Exchange(client, address).error.empty());
}

}  // namespace
}  // namespace pf::net
