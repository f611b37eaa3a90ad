// Test helpers for talking to this machine only: a client exchange that waits, and two misbehaving listeners.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/net/http_client.h"

namespace pf::net::testing {

inline constexpr std::chrono::milliseconds kPatience{5000};

// Posts one request and waits for its reply, which only Poll hands over.
inline HttpReply Exchange(HttpClient& client, const std::string& url, std::string body = {},
                          Headers headers = {}) {
    HttpReply got;
    got.error = "no reply delivered";
    client.PostForm(url, std::move(body), std::move(headers),
                    [&got](const HttpReply& reply) { got = reply; });
    client.WaitIdle(kPatience);
    client.Poll(1);
    return got;
}

inline int ElapsedMs(std::chrono::steady_clock::time_point since) {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since)
            .count());
}

// A connection to a loopback port that sends nothing, closed when destroyed.
class MuteConnection {
  public:
    explicit MuteConnection(int port) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~MuteConnection() { close(fd_); }
    MuteConnection(const MuteConnection&) = delete;
    MuteConnection& operator=(const MuteConnection&) = delete;

    bool Connected() const { return connected_; }

  private:
    int fd_ = -1;
    bool connected_ = false;
};

// A loopback socket that listens but never accepts: the kernel takes the connection and nothing ever answers.
class SilentListener {
  public:
    SilentListener() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // A listener that failed to open would leave port 0, and a test meant to wait on silence would see a
        // refused connection instead: stop the test there with the reason.
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            listen(fd_, kBacklog) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            const int error = errno;
            if (fd_ >= 0) close(fd_);
            throw std::runtime_error(std::string("loopback listener: ") + std::strerror(error));
        }
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() { close(fd_); }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int Fd() const { return fd_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/one/version"; }

  private:
    static constexpr int kBacklog = 16;
    int fd_ = -1;
    int port_ = 0;
};

// A listener that accepts each connection, reads the request head, writes a fixed answer (none: it hangs up
// without a word) and closes. It keeps the last request head it read and stops when destroyed.
class ScriptedListener {
  public:
    explicit ScriptedListener(std::string answer = {})
        : answer_(std::move(answer)), thread_([this] { Serve(); }) {}
    ~ScriptedListener() {
        stop_ = true;
        thread_.join();
    }
    std::string Url() const { return listener_.Url(); }
    std::string LastRequest() {
        std::lock_guard lock(mutex_);
        return lastRequest_;
    }

  private:
    static constexpr int kPollMs = 20;
    static constexpr std::size_t kChunk = 4096;

    void Serve() {
        pollfd waiting{listener_.Fd(), POLLIN, 0};
        while (!stop_) {
            if (poll(&waiting, 1, kPollMs) <= 0) continue;
            int connection = accept(listener_.Fd(), nullptr, nullptr);
            if (connection < 0) continue;
            if (!answer_.empty()) Answer(connection);
            close(connection);
        }
    }

    void Answer(int connection) {
        std::string head;
        char chunk[kChunk];
        while (head.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = recv(connection, chunk, sizeof(chunk), 0);
            if (got <= 0) return;
            head.append(chunk, static_cast<std::size_t>(got));
        }
        {
            std::lock_guard lock(mutex_);
            lastRequest_ = head;
        }
        send(connection, answer_.data(), answer_.size(), MSG_NOSIGNAL);
    }

    SilentListener listener_;
    const std::string answer_;
    std::mutex mutex_;
    std::string lastRequest_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace pf::net::testing
