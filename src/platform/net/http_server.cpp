/*
 * Serves HTTP on the loopback address through httplib, with a route table of its own. Httplib
 * passes GET and POST requests to Dispatch, which looks up a handler, runs it on a converted
 * request and writes its reply back. Routes have their own lock and outlive a stop, so they may be
 * added before, during or between runs. Start and Stop share a second lock, which guards the
 * server, its thread and its port.
 */
#include "platform/net/http_server.h"

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace pf::net {

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kNotFound = 404;
constexpr int kServerError = 500;
constexpr std::chrono::milliseconds kStartWait{2000};
constexpr std::chrono::milliseconds kStartPoll{1};
constexpr time_t kSocketTimeoutSeconds = 2;
constexpr time_t kFirstRequestWaitSeconds = 1;
constexpr std::size_t kMaxRequestBytes = std::size_t{8} * 1024 * 1024;

struct Route {
    std::string method;
    std::string path;
    PathMatch match;
    ServerHandler handler;
};

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal reads as many characters of b
    // as a has. The casts matter because tolower is undefined for negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

ServerRequest ToServerRequest(const httplib::Request& request) {
    ServerRequest converted;
    converted.method = request.method;
    converted.path = request.path;
    converted.target = request.target;
    converted.body = request.body;
    converted.params.insert(request.params.begin(), request.params.end());
    converted.headers.assign(request.headers.begin(), request.headers.end());
    return converted;
}

void Write(const ServerReply& reply, httplib::Response& response) {
    response.status = reply.status;
    // Httplib keeps headers in a multimap, so a name that occurs twice is sent twice instead of
    // being overwritten.
    for (const auto& [name, value] : reply.headers) response.headers.emplace(name, value);
    response.set_content(reply.body, reply.contentType);
}

ServerReply TextReply(int status, std::string body) {
    return {status, std::move(body), "text/plain; charset=utf-8"};
}

// Turns anything a handler throws into a 500 reply, so one failing handler still gives its client
// an answer.
ServerReply Run(const ServerHandler& handler, const ServerRequest& request) {
    try {
        return handler(request);
    } catch (const std::exception& error) {
        return TextReply(kServerError, std::string("internal error: ") + error.what());
    } catch (...) {
        return TextReply(kServerError, "internal error");
    }
}

}  // namespace

// A parameter sent without a value gives an empty text, while one that was not sent gives nullopt.
std::optional<std::string> ServerRequest::Param(std::string_view name) const {
    auto found = params.find(std::string(name));
    if (found == params.end()) return std::nullopt;
    return found->second;
}

// The first match wins when a header is repeated; "content-type" finds "Content-Type".
std::optional<std::string> ServerRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (SameTextIgnoringCase(key, name)) return value;
    }
    return std::nullopt;
}

struct HttpServer::Impl {
    mutable std::mutex routesMutex;
    std::vector<Route> routes;

    // Start and Stop are serialised by their own lock; handlers never take it.
    mutable std::mutex lifeMutex;
    // Set exactly while the server is started; the port is non-zero over the same span.
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;

    void Add(Route route);
    std::optional<ServerHandler> Find(const std::string& method, const std::string& path) const;
    void Dispatch(const httplib::Request& request, httplib::Response& response) const;
    std::unique_ptr<httplib::Server> MakeServer();
};

// Adding the same method, path and match again replaces the handler, and a request already running
// keeps its old copy. An exact and a prefix route for one path are separate entries.
void HttpServer::Impl::Add(Route route) {
    std::lock_guard lock(routesMutex);
    for (auto& existing : routes) {
        if (existing.method == route.method && existing.path == route.path && existing.match == route.match) {
            existing.handler = std::move(route.handler);
            return;
        }
    }
    routes.push_back(std::move(route));
}

// An exact route wins at once, wherever it stands in the list; otherwise the longest fitting
// prefix does. With prefixes "/a" and "/a/b", the path "/a/b/c" goes to "/a/b". Prefixes are
// compared as plain text, so "/a" also takes "/abc".
std::optional<ServerHandler> HttpServer::Impl::Find(const std::string& method,
                                                    const std::string& path) const {
    std::lock_guard lock(routesMutex);
    // Points into the route list, so it holds only under the lock; the handler is copied before
    // the lock is released.
    const Route* best = nullptr;
    for (const auto& route : routes) {
        if (route.method != method) continue;
        if (route.match == PathMatch::kExact && route.path == path) return route.handler;
        const bool prefixFits = route.match == PathMatch::kPrefix && path.starts_with(route.path);
        if (prefixFits && (!best || route.path.size() > best->path.size())) best = &route;
    }
    if (!best) return std::nullopt;
    return best->handler;
}

void HttpServer::Impl::Dispatch(const httplib::Request& request, httplib::Response& response) const {
    // The handler is copied out, so it runs without the lock and a route added meanwhile waits for nobody.
    auto handler = Find(request.method, request.path);
    if (!handler) return Write(TextReply(kNotFound, "not found"), response);
    Write(Run(*handler, ToServerRequest(request)), response);
}

std::unique_ptr<httplib::Server> HttpServer::Impl::MakeServer() {
    auto made = std::make_unique<httplib::Server>();
    // One request per connection, and a short wait for the first one: an open connection that says nothing
    // holds Stop back for the whole of that wait.
    made->set_keep_alive_max_count(1);
    made->set_keep_alive_timeout(kFirstRequestWaitSeconds);
    made->set_read_timeout(kSocketTimeoutSeconds);
    made->set_write_timeout(kSocketTimeoutSeconds);
    made->set_payload_max_length(kMaxRequestBytes);
    // Captures the Impl, which must therefore outlive the server; the destructor sees to that by
    // calling Stop first.
    auto dispatch = [this](const httplib::Request& request, httplib::Response& response) {
        Dispatch(request, response);
    };
    // Both patterns match any path, which leaves the routing to Find and lets routes change while
    // the server runs.
    made->Get(".*", dispatch);
    made->Post(".*", dispatch);
    return made;
}

HttpServer::HttpServer() : impl_(std::make_unique<Impl>()) {}

HttpServer::~HttpServer() { Stop(); }

void HttpServer::Post(std::string path, ServerHandler handler, PathMatch match) {
    impl_->Add({"POST", std::move(path), match, std::move(handler)});
}

void HttpServer::Get(std::string path, ServerHandler handler, PathMatch match) {
    impl_->Add({"GET", std::move(path), match, std::move(handler)});
}

// Calling it again while running returns the same port. Each fresh start asks the system for a
// free port, so the number may differ after a stop.
int HttpServer::Start() {
    std::lock_guard lock(impl_->lifeMutex);
    if (impl_->server) return impl_->port;
    auto server = impl_->MakeServer();
    const int port = server->bind_to_any_port(kLoopback);
    // Nothing has been stored yet, so after a failed bind the object still counts as stopped and
    // Start may be tried again.
    if (port <= 0) return 0;
    // The thread gets the plain pointer because the unique_ptr is moved into the Impl below; the
    // server object itself stays where it is.
    httplib::Server* serving = server.get();
    impl_->thread = std::thread([serving] { serving->listen_after_bind(); });
    // A stop that comes before the accept loop is running would be missed, and Stop would then wait forever.
    const auto deadline = std::chrono::steady_clock::now() + kStartWait;
    while (!serving->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kStartPoll);
    }
    impl_->server = std::move(server);
    impl_->port = port;
    return port;
}

// Does nothing when already stopped, so the destructor may follow an explicit call.
void HttpServer::Stop() {
    std::lock_guard lock(impl_->lifeMutex);
    if (!impl_->server) return;
    impl_->server->stop();
    // Waits for handlers still running, with lifeMutex held. A handler must therefore not call
    // Start, Stop, Port or BaseUrl, or both sides would wait for each other.
    impl_->thread.join();
    impl_->server.reset();
    impl_->port = 0;
}

int HttpServer::Port() const {
    std::lock_guard lock(impl_->lifeMutex);
    return impl_->port;
}

std::string HttpServer::BaseUrl() const {
    const int port = Port();
    if (port == 0) return {};
    std::string url = "http://";
    url.append(kLoopback).append(":").append(std::to_string(port));
    return url;
}

}  // namespace pf::net
