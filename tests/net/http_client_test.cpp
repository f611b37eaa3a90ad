#include "platform/net/http_client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "loopback.h"

namespace pf::net {
namespace {

using namespace std::chrono_literals;
using testing::ElapsedMs;
using testing::Exchange;

TEST(PercentEncode, KeepsUnreservedAndEncodesEveryOtherByte) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {" ", "%20"},
        {"+", "%2B"},
        {"&=?/#%", "%26%3D%3F%2F%23%25"},
        {"小明", "%E5%B0%8F%E6%98%8E"},
        {"a b\tc\n", "a%20b%09c%0A"},
        {std::string("\0\x7f\xff", 3), "%00%7F%FF"},
        {"0.5", "0.5"},
    };
    for (const auto& [text, encoded] : cases) EXPECT_EQ(PercentEncode(text), encoded) << text;
}

TEST(HttpReply, IsOkOnlyForAnAnswerWithA2xxStatus) {
    const std::pair<HttpReply, bool> cases[] = {
        {{200, "", {}, ""}, true},  {{204, "", {}, ""}, true},           {{299, "", {}, ""}, true},
        {{300, "", {}, ""}, false}, {{404, "", {}, ""}, false},          {{500, "", {}, ""}, false},
        {{0, "", {}, ""}, false},   {{200, "", {}, "timed out"}, false},
    };
    for (const auto& [reply, ok] : cases) EXPECT_EQ(reply.Ok(), ok) << reply.status << " " << reply.error;
}

TEST(HttpReply, FoldsRepeatedCookiesIntoOneText) {
    HttpReply reply;
    EXPECT_EQ(reply.SetCookie(), "");
    reply.setCookies = {"sid=1; Path=/"};
    EXPECT_EQ(reply.SetCookie(), "sid=1; Path=/");
    reply.setCookies.emplace_back("lang=zh");
    EXPECT_EQ(reply.SetCookie(), "sid=1; Path=/, lang=zh");
}

class ClientFailures : public ::testing::Test {
  protected:
    static constexpr auto kTimeout = 300ms;
    static constexpr int kBoundMs = 3000;
    HttpClient client{{.connectTimeout = kTimeout, .totalTimeout = kTimeout}};
};

TEST_F(ClientFailures, ServerThatNeverAnswersTimesOutWithinTheLimit) {
    testing::SilentListener silent;
    const auto start = std::chrono::steady_clock::now();
    HttpReply reply = Exchange(client, silent.Url());
    EXPECT_GE(ElapsedMs(start), 250);
    EXPECT_LT(ElapsedMs(start), kBoundMs);
    EXPECT_EQ(reply.status, 0);
    EXPECT_FALSE(reply.error.empty());
    EXPECT_FALSE(reply.Ok());
}

TEST_F(ClientFailures, ServerThatHangsUpGivesAnError) {
    testing::ScriptedListener hangUp;
    HttpReply reply = Exchange(client, hangUp.Url());
    EXPECT_EQ(reply.status, 0);
    EXPECT_FALSE(reply.error.empty());
}

TEST(HttpClientRequest, SendsHeadersIncludingEmptyOnesAndTheFormType) {
    testing::ScriptedListener server("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");
    HttpClient client;
    HttpReply reply = Exchange(client, server.Url(), "", {{"Cookie", "sid=1; Path=/"}, {"X-Empty", ""}});
    EXPECT_EQ(reply.status, 204) << reply.error;
    const std::string head = server.LastRequest();
    EXPECT_TRUE(head.starts_with("POST /one/version HTTP/1.1\r\n")) << head;
    for (const char* line :
         {"\r\nCookie: sid=1; Path=/\r\n", "\r\nX-Empty:\r\n",
          "\r\nContent-Type: application/x-www-form-urlencoded\r\n", "\r\nContent-Length: 0\r\n"}) {
        EXPECT_NE(head.find(line), std::string::npos) << line << head;
    }
    EXPECT_EQ(head.find("Expect:"), std::string::npos) << head;
}

TEST_F(ClientFailures, BadAddressesFailWithoutAnAnswer) {
    std::string closedPort;
    {
        testing::SilentListener gone;
        closedPort = gone.Url();
    }
    for (const std::string& url :
         {closedPort, std::string("not an address"), std::string("ftp://127.0.0.1/x"),
          std::string("file:///etc/hostname"), std::string()}) {
        HttpReply reply = Exchange(client, url);
        EXPECT_EQ(reply.status, 0) << url;
        EXPECT_FALSE(reply.error.empty()) << url;
        EXPECT_NE(reply.error, "no reply delivered") << url;
    }
}

TEST_F(ClientFailures, HeadersThatWouldSplitTheRequestAreRefused) {
    testing::SilentListener silent;
    const Headers bad[] = {
        {{"Cookie", "sid=1\r\nX-Evil: 1"}},
        {{"Bad Name", "1"}},
        {{"", "1"}},
        {{"A:B", "1"}},
        {{"Cookie", "a\nb"}},
    };
    const auto start = std::chrono::steady_clock::now();
    for (const auto& headers : bad) {
        HttpReply reply = Exchange(client, silent.Url(), "", headers);
        EXPECT_NE(reply.error.find("invalid request header"), std::string::npos) << headers.begin()->first;
    }
    // Refused before sending: none of them waited for the silent listener.
    EXPECT_LT(ElapsedMs(start), 250);
}

TEST_F(ClientFailures, WaitIdleGivesUpWhileARequestIsOutstanding) {
    testing::SilentListener silent;
    client.PostForm(silent.Url(), "", {}, nullptr);
    EXPECT_EQ(client.InFlight(), 1);
    EXPECT_FALSE(client.WaitIdle(50ms));
    EXPECT_EQ(client.InFlight(), 1);
    EXPECT_TRUE(client.WaitIdle(3s));
    EXPECT_EQ(client.InFlight(), 0);
    EXPECT_EQ(client.Waiting(), 1);
    EXPECT_EQ(client.Poll(5), 1);  // an empty callback is taken and dropped
    EXPECT_EQ(client.Waiting(), 0);
}

TEST(HttpClientShutdown, DestroyingWithRequestsPendingIsQuickAndRunsNoCallback) {
    testing::SilentListener silent;
    auto called = std::make_shared<std::atomic<int>>(0);
    const auto start = std::chrono::steady_clock::now();
    {
        HttpClient client{{.connectTimeout = 10s, .totalTimeout = 10s}};
        for (int i = 0; i < 5; ++i) {
            client.PostForm(silent.Url(), "a=1", {}, [called](const HttpReply&) { ++*called; });
        }
        std::this_thread::sleep_for(50ms);  // let the worker connect and send
    }
    EXPECT_LT(ElapsedMs(start), 2000);
    EXPECT_EQ(*called, 0);
}

TEST(HttpClientShutdown, DestroyingWithUndeliveredRepliesRunsNoCallback) {
    testing::ScriptedListener hangUp;
    int called = 0;
    {
        HttpClient client;
        client.PostForm(hangUp.Url(), "", {}, [&called](const HttpReply&) { ++called; });
        ASSERT_TRUE(client.WaitIdle(testing::kPatience));
        EXPECT_EQ(client.Waiting(), 1);
    }
    EXPECT_EQ(called, 0);
}

}  // namespace
}  // namespace pf::net
