// A small HTTP server on the loopback address, for a game server that runs inside the game itself.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pf::net {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// One request as a handler sees it.
struct ServerRequest {
    std::string method;
    std::string path;    // decoded, without the query
    std::string target;  // exactly as the client sent it, query included
    std::string body;
    std::multimap<std::string, std::string>
        params;  // decoded query parameters, and form fields of a form body
    HeaderList headers;

    // The first value of a parameter, or nothing when it is absent (an empty value is present).
    std::optional<std::string> Param(std::string_view name) const;

    // The first value of a header, its name compared without regard to case, or nothing.
    std::optional<std::string> Header(std::string_view name) const;
};

struct ServerReply {
    static constexpr const char* kJson = "application/json; charset=utf-8";

    ServerReply(int status = 200, std::string body = {}, std::string contentType = kJson,
                HeaderList headers = {})
        : status(status),
          body(std::move(body)),
          contentType(std::move(contentType)),
          headers(std::move(headers)) {}

    int status;
    std::string body;
    std::string contentType;
    HeaderList headers;  // a name may repeat, as "Set-Cookie" may
};

// Handlers run on the server's own threads, several at once; they must guard whatever they share.
using ServerHandler = std::function<ServerReply(const ServerRequest&)>;

enum class PathMatch { kExact, kPrefix };

// A server bound to 127.0.0.1 on a free port, answering on threads of its own until it is stopped.
// A request goes to the exact path registered for its method, else to the longest matching prefix, else gets
// 404; a handler that throws gives 500.
class HttpServer {
  public:
    HttpServer();
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Handlers may be added before or after Start; a later one for the same method, path and match replaces
    // it.
    void Post(std::string path, ServerHandler handler, PathMatch match = PathMatch::kExact);
    void Get(std::string path, ServerHandler handler, PathMatch match = PathMatch::kExact);

    // Starts serving and returns the port, or 0 when no port could be bound. A second call returns the same
    // port.
    int Start();

    // Stops accepting, waits for the handlers that are running and joins the threads. Safe to call twice;
    // Start may be called again afterwards (on a new port).
    void Stop();

    // The port while running, else 0.
    int Port() const;

    // "http://127.0.0.1:<port>" while running, else empty.
    std::string BaseUrl() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pf::net
