/*
 * Posts form data over HTTP on one worker thread that drives a curl multi handle. PostForm queues
 * a request under the mutex and wakes the worker, which configures a curl handle for it, runs it
 * beside the others and queues the reply. Poll later takes the reply on the caller's thread and
 * runs its callback there. Requests that fail before they start go through the same reply queue,
 * so the in-flight count falls for them too. Apart from setup, cleanup and the wake-up call, curl
 * is used on the worker alone, and the destructor joins the worker before it frees the multi
 * handle.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include "platform/crypto/crypto.h"

namespace pf::net {

namespace {

// How long the worker sleeps when nothing happens; a new request or shutdown wakes it at once.
constexpr int kIdleWaitMs = 1000;
constexpr long kFirstSuccess = 200;
constexpr long kFirstNonSuccess = 300;
// Separators of RFC 9110 that may not stand in a header name.
constexpr std::string_view kNameSeparators = "()<>@,;:\\\"/[]?={}";
// A proxy can never reach this machine's own loopback server.
constexpr const char* kNoProxyHosts = "127.0.0.1,localhost,::1";

// Clients built at the same moment on different threads wait here for a single global setup, which
// has to come before any other curl call.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Accepts visible ASCII without separators: "X-Key" passes, while "X Key", "X:Key", an empty name
// and any byte from 0x7f up are refused.
bool IsHeaderName(std::string_view name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return c > ' ' && c < 0x7f && kNameSeparators.find(static_cast<char>(c)) == std::string_view::npos;
    });
}

// RFC 3986 unreserved characters, in ASCII whatever the locale says.
bool IsUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

bool IsHeaderValue(std::string_view value) {
    // The explicit length 3 keeps the zero byte in the set. A CR or LF would end the header line
    // early and start another, and a zero byte would cut the C string handed to curl.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == value.npos;
}

// The line curl wants for a header; "Name;" is its way of sending a header with an empty value.
std::string HeaderLine(const std::string& name, const std::string& value) {
    // "X-A" with value "1" gives "X-A: 1", and with an empty value "X-A;". A bare "X-A:" would
    // tell curl to leave the header out.
    return value.empty() ? name + ";" : name + ": " + value;
}

struct Request {
    std::string url;
    std::string body;
    Headers headers;
    ReplyCallback callback;
};

struct Delivery {
    ReplyCallback callback;
    HttpReply reply;
};

// One request on its way: the curl handle and everything it points into.
struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headerLines = nullptr;
    ReplyCallback callback;
    HttpReply reply;
    std::size_t maxReplyBytes = 0;
    bool tooLarge = false;
    // Curl writes here while the transfer runs, so the object must keep its address; that is why
    // it lives behind a unique_ptr and cannot be copied.
    char errorText[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle goes first because it still points at the header list. By now it must
        // have left the multi handle.
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headerLines);
    }
};

// Curl calls this for each piece of the body. The size is tested before appending, so the stored
// body never passes the limit: with a limit of 10 and 8 bytes held, a piece of 2 fits, and a piece
// of 3 sets tooLarge and stops the transfer.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    if (transfer->reply.body.size() + length > transfer->maxReplyBytes) {
        transfer->tooLarge = true;
        return 0;  // anything short of `length` makes curl abandon the transfer
    }
    transfer->reply.body.append(data, length);
    return length;
}

// Walks repeated headers by index until curl has no more; -1 picks the last response if there were
// several. The values belong to curl, so they are copied while the easy handle still exists.
std::vector<std::string> SetCookiesOf(CURL* easy) {
    std::vector<std::string> cookies;
    curl_header* header = nullptr;
    for (std::size_t index = 0;
         curl_easy_header(easy, "Set-Cookie", index, CURLH_HEADER, -1, &header) == CURLHE_OK; ++index) {
        cookies.emplace_back(header->value);
    }
    return cookies;
}

std::string ErrorText(const Transfer& transfer, CURLcode result) {
    // Checked first, because curl itself reports an oversized reply only as a failed write.
    if (transfer.tooLarge) return "reply larger than " + std::to_string(transfer.maxReplyBytes) + " bytes";
    if (transfer.errorText[0] != '\0') return transfer.errorText;
    return curl_easy_strerror(result);
}

}  // namespace

bool HttpReply::Ok() const { return error.empty() && status >= kFirstSuccess && status < kFirstNonSuccess; }

std::string HttpReply::SetCookie() const {
    std::string joined;
    for (const auto& cookie : setCookies) joined += (joined.empty() ? "" : ", ") + cookie;
    return joined;
}

struct HttpClient::Impl {
    HttpClientOptions options;
    CURLM* multi = nullptr;
    std::thread worker;

    // One lock guards what the caller's thread and the worker share: new requests, finished replies, the
    // count.
    mutable std::mutex mutex;
    std::condition_variable idle;
    std::deque<Request> incoming;
    std::deque<Delivery> replies;
    // Raised in PostForm and lowered in Deliver, so it covers requests still queued as well as
    // those on the wire.
    int inFlight = 0;
    bool stopping = false;

    // Touched by the worker only.
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> active;

    void Run();
    void Start(Request request);
    std::string Configure(Transfer& transfer, const Request& request);
    void CollectFinished();
    void Finish(Transfer& transfer);
    void Fail(Request request, std::string error);
    void Deliver(ReplyCallback callback, HttpReply reply);
    void AbandonActive();
};

// Each round takes the new requests, lets curl move data, collects what has finished and sleeps
// until something happens.
void HttpClient::Impl::Run() {
    for (;;) {
        std::deque<Request> fresh;
        {
            std::lock_guard lock(mutex);
            if (stopping) break;
            // Taking the whole queue in one swap frees the lock before any curl work, so PostForm
            // never waits for the network.
            fresh.swap(incoming);
        }
        for (auto& request : fresh) Start(std::move(request));
        int running = 0;
        curl_multi_perform(multi, &running);
        CollectFinished();
        // Curl remembers a wake-up sent before this call and then returns at once, so a request
        // posted just after the swap does not sit out the idle wait.
        curl_multi_poll(multi, nullptr, 0, kIdleWaitMs, nullptr);
    }
    AbandonActive();
}

// Turns a queued request into a running transfer. On each way out the callback has exactly one
// owner: the transfer in the active map, or the request given to Fail.
void HttpClient::Impl::Start(Request request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    if (!transfer->easy) return Fail(std::move(request), "could not create a request");
    std::string problem = Configure(*transfer, request);
    if (!problem.empty()) return Fail(std::move(request), std::move(problem));
    transfer->callback = std::move(request.callback);
    if (curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
        // Fail takes the callback from the request, so it has to be moved back first.
        request.callback = std::move(transfer->callback);
        return Fail(std::move(request), "could not start the request");
    }
    active.emplace(transfer->easy, std::move(transfer));
}

// Returns an empty text when the handle is ready, or the reason for refusing the request. The
// first bad header ends the setup before anything is sent.
std::string HttpClient::Impl::Configure(Transfer& transfer, const Request& request) {
    // Without "Expect:" curl may hold a large body back for a whole second waiting for a go-ahead.
    transfer.headerLines = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : request.headers) {
        if (!IsHeaderName(name) || !IsHeaderValue(value)) return "invalid request header \"" + name + "\"";
        transfer.headerLines = curl_slist_append(transfer.headerLines, HeaderLine(name, value).c_str());
    }
    transfer.maxReplyBytes = options.maxReplyBytes;
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOPROXY, kNoProxyHosts);
    // Form data posted this way goes out as application/x-www-form-urlencoded unless a header says otherwise.
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // The size must be set before the body is copied; otherwise curl would measure it as a C
    // string and stop at the first zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    // Curl copies the body here, which it would not do with CURLOPT_POSTFIELDS. The request dies
    // when Start returns, long before the transfer ends.
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerLines);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // signals would reach the whole program, not this thread
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    return {};
}

void HttpClient::Impl::CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = active.find(message->easy_handle);
        if (found == active.end()) continue;
        // Taken out of the map before the entry is erased, so the transfer lives to the end of
        // this round and is freed there.
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        active.erase(found);
        curl_multi_remove_handle(multi, transfer->easy);
        const CURLcode result = message->data.result;
        if (result != CURLE_OK) transfer->reply.error = ErrorText(*transfer, result);
        Finish(*transfer);
    }
}

// A 404 counts as an answer here: its status, cookies and body are kept. Only a transport error
// leaves the status at 0.
void HttpClient::Impl::Finish(Transfer& transfer) {
    HttpReply& reply = transfer.reply;
    if (reply.error.empty()) {
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &reply.status);
        reply.setCookies = SetCookiesOf(transfer.easy);
    } else {
        reply.body.clear();  // a body cut short is no answer
    }
    Deliver(std::move(transfer.callback), std::move(reply));
}

void HttpClient::Impl::Fail(Request request, std::string error) {
    HttpReply reply;
    reply.error = std::move(error);
    Deliver(std::move(request.callback), std::move(reply));
}

// Queuing the reply and lowering the count under one lock means a request moves from InFlight to
// Waiting in a single step, with no moment at which it is in neither.
void HttpClient::Impl::Deliver(ReplyCallback callback, HttpReply reply) {
    std::lock_guard lock(mutex);
    replies.push_back({std::move(callback), std::move(reply)});
    --inFlight;
    idle.notify_all();
}

// Handles must leave the multi handle before the transfers free them. Their callbacks are
// destroyed without being called.
void HttpClient::Impl::AbandonActive() {
    for (auto& [easy, transfer] : active) curl_multi_remove_handle(multi, easy);
    active.clear();
}

HttpClient::HttpClient(HttpClientOptions options) : impl_(std::make_unique<Impl>()) {
    InitialiseCurlOnce();
    impl_->options = options;
    impl_->multi = curl_multi_init();
    if (!impl_->multi) throw std::runtime_error("could not create the HTTP client");
    // Started last, since the worker reads the options and the multi handle without further
    // checks.
    impl_->worker = std::thread([impl = impl_.get()] { impl->Run(); });
}

// Stopping is set before the wake-up, so the worker sees it on its next round. Requests still
// queued and replies not yet polled are dropped with the Impl.
HttpClient::~HttpClient() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    curl_multi_wakeup(impl_->multi);
    impl_->worker.join();
    curl_multi_cleanup(impl_->multi);
}

void HttpClient::PostForm(std::string url, std::string body, Headers headers, ReplyCallback callback) {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->incoming.push_back({std::move(url), std::move(body), std::move(headers), std::move(callback)});
        // Counted in the same locked step as the queuing, so WaitIdle cannot miss a request that
        // the worker has not picked up yet.
        ++impl_->inFlight;
    }
    curl_multi_wakeup(impl_->multi);
}

// The lock is taken anew for each reply, so replies that arrive while callbacks run may be taken
// in the same call, up to the limit. A limit of 0 takes none.
int HttpClient::Poll(int maxCallbacks) {
    int taken = 0;
    while (taken < maxCallbacks) {
        Delivery delivery;
        {
            std::lock_guard lock(impl_->mutex);
            if (impl_->replies.empty()) break;
            delivery = std::move(impl_->replies.front());
            impl_->replies.pop_front();
        }
        ++taken;
        // Run outside the lock, so that a callback may post again without waiting on itself.
        if (delivery.callback) delivery.callback(delivery.reply);
    }
    return taken;
}

int HttpClient::InFlight() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->inFlight;
}

int HttpClient::Waiting() const {
    std::lock_guard lock(impl_->mutex);
    return static_cast<int>(impl_->replies.size());
}

bool HttpClient::WaitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(impl_->mutex);
    // Returns at once if nothing is in flight. The replies are then queued, but their callbacks
    // still need Poll.
    return impl_->idle.wait_for(lock, timeout, [this] { return impl_->inFlight == 0; });
}

// Works byte by byte, so a character of several bytes gives several groups: "a b" becomes "a%20b",
// and the two bytes C3 A9 become "%C3%A9".
std::string PercentEncode(std::string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (char c : text) {
        if (IsUnreserved(c)) {
            encoded.push_back(c);
        } else {
            encoded += '%' + crypto::ToHex(crypto::AsBytes(std::string_view(&c, 1)), crypto::HexCase::kUpper);
        }
    }
    return encoded;
}

}  // namespace pf::net
