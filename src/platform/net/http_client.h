// An asynchronous HTTP client: requests run on one worker thread, replies are handed back on the caller's
// thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pf::net {

// Request headers by name; each is sent as "Name: value".
using Headers = std::map<std::string, std::string>;

// What came back for one request. A transport failure (no connection, time-out, refused request) leaves
// status 0 and sets error; an HTTP answer of any status leaves error empty.
struct HttpReply {
    long status = 0;
    std::string body;
    std::vector<std::string> setCookies;  // every "Set-Cookie" header value, in the order received
    std::string error;

    // True for an answer with a 2xx status.
    bool Ok() const;

    // The "Set-Cookie" values as one text, joined by ", " as repeated headers are folded; empty when none
    // came.
    std::string SetCookie() const;
};

using ReplyCallback = std::function<void(const HttpReply&)>;

struct HttpClientOptions {
    std::chrono::milliseconds connectTimeout{5000};
    // The whole exchange, connecting included; a request still unanswered then fails with an error.
    std::chrono::milliseconds totalTimeout{10000};
    // Larger replies are cut off and fail, so a runaway answer cannot eat the memory.
    std::size_t maxReplyBytes = std::size_t{8} * 1024 * 1024;
};

// A client with one worker thread that runs any number of requests side by side. Its callbacks run only
// inside Poll, on the thread that calls it; destroying the client cancels what is pending and its callbacks
// never run.
class HttpClient {
  public:
    explicit HttpClient(HttpClientOptions options = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a form POST (Content-Type application/x-www-form-urlencoded) of `body` to an http or https
    // address. Any thread may call it. A header whose name or value could break the request fails the request
    // instead.
    void PostForm(std::string url, std::string body, Headers headers, ReplyCallback callback);

    // Runs the callbacks of up to `maxCallbacks` replies, oldest first; returns how many replies it took.
    // A reply whose callback is empty is taken and dropped. Callbacks may post new requests.
    int Poll(int maxCallbacks);

    // Requests posted whose replies are not yet waiting for Poll.
    int InFlight() const;

    // Replies waiting for Poll.
    int Waiting() const;

    // Blocks until nothing is in flight or the time is up; true when nothing is in flight.
    bool WaitIdle(std::chrono::milliseconds timeout);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Percent-encoding for a query component: the UTF-8 bytes of the text, with letters, digits, "-", ".", "_"
// and
// "~" kept and every other byte (a space too) written as "%" and two upper-case hexadecimal digits.
std::string PercentEncode(std::string_view text);

}  // namespace pf::net
