// Starts the local game server inside the game when the build names no server: the client asks for it
// through NetWorkControl::localServerStarter, which this file fills before main runs.
#include <atomic>
#include <filesystem>
#include <memory>

#include "online/network_control.h"
#include "platform/device.h"
#include "platform/driver/driver.h"
#include "platform/faults.h"
#include "settings.h"
#include "standin/game_server.h"

namespace standin {
namespace {

constexpr const char* kRecordsFile = "server.db";
// The driver's runs repeat: the same taps give the same draws.
constexpr uint32_t kDriverSeed = 1;

// The wall clock as the server threads may read it. Under the driver the device clock is virtual and moved
// by the main thread, so the main thread copies it here before every frame; otherwise the server reads
// the real clock itself.
std::shared_ptr<std::atomic<int64_t>> DriverClock() {
    static const auto clock = [] {
        auto published = std::make_shared<std::atomic<int64_t>>(pf::device::Now());
        auto& hooks = pf::Driver::beforeFrame();
        // First, so that the requests answered while the driver waits see this frame's time.
        hooks.insert(hooks.begin(), [published] { published->store(pf::device::Now()); });
        return published;
    }();
    clock->store(pf::device::Now());
    return clock;
}

std::filesystem::path RecordsFile() {
    const std::string folder = pf::device::DataFolder();
    return std::filesystem::path(folder.empty() ? "." : folder) / kRecordsFile;
}

GameServer::Options InGameOptions() {
    GameServer::Options options;
    options.recordsFile = RecordsFile();
    options.defaultKey = settings::kSignKey;
    if (pf::device::virtualClock()) {
        options.clock = [clock = DriverClock()] { return clock->load(); };
        options.seed = kDriverSeed;
    }
    return options;
}

// Runs on the main thread when the client is created: starts the server for the current data folder, or
// gives the one already running. It lives until the program ends.
std::string StartInGame() {
    static std::unique_ptr<GameServer> server;
    static std::filesystem::path serving;
    if (!server || serving != RecordsFile()) {
        server.reset();
        server = std::make_unique<GameServer>(InGameOptions());
        serving = RecordsFile();
    }
    if (server->BaseUrl().empty() && server->Start() == 0)
        pf::Log("game server: no loopback port could be bound");
    return server->BaseUrl();
}

const bool registered = [] {
    NetWorkControl::localServerStarter = &StartInGame;
    return true;
}();

}  // namespace
}  // namespace standin
