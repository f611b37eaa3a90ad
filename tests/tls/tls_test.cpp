// An https server whose certificate nobody vouches for is refused: the client verifies certificates.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/net/http_client.h"

namespace {

namespace fs = std::filesystem;

// A loopback port that nothing listens on now, as the system hands one out; tests run side by side, so a
// port derived from the process id could already be taken.
int FreePort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    int port = 0;
    if (bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    close(s);
    return port;
}

// A self-signed certificate for 127.0.0.1, made with the openssl tool.
bool MakeCertificate(const fs::path& dir) {
    std::string cmd =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext "
        "subjectAltName=IP:127.0.0.1 -keyout '" +
        (dir / "key.pem").string() + "' -out '" + (dir / "cert.pem").string() + "' >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

TEST(Tls, AnUntrustedCertificateIsRefused) {
    fs::path dir = fs::temp_directory_path() / ("rented-tls-" + std::to_string(getpid()));
    fs::create_directories(dir);
    ASSERT_TRUE(MakeCertificate(dir)) << "the openssl tool is needed";
    const int port = FreePort();
    ASSERT_NE(port, 0);
    pid_t server = fork();
    if (server == 0) {
        std::string accept = "127.0.0.1:" + std::to_string(port);
        execlp("openssl", "openssl", "s_server", "-quiet", "-www", "-accept", accept.c_str(), "-cert",
               (dir / "cert.pem").c_str(), "-key", (dir / "key.pem").c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(600));  // the server binds

    pf::net::HttpClient client;
    bool answered = false;
    pf::net::HttpReply reply;
    client.PostForm("https://127.0.0.1:" + std::to_string(port) + "/one/login", "", {},
                    [&](pf::net::HttpReply r) {
                        answered = true;
                        reply = std::move(r);
                    });
    for (int i = 0; i < 100 && !answered; ++i) {
        client.Poll(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    fs::remove_all(dir);
    ASSERT_TRUE(answered);
    EXPECT_FALSE(reply.Ok());
    EXPECT_EQ(reply.status, 0);  // no answer was read: the handshake was refused
    EXPECT_FALSE(reply.error.empty());
    EXPECT_NE(reply.error.find("certificate"), std::string::npos) << reply.error;
}

}  // namespace
