// The local stand-in of the game server: it registers and logs in players, keeps the weekly rankings,
// hands out announcements, redeems gift codes and makes lottery draws, over real HTTP on a loopback port.
// Every request must carry a valid signature; the player-bound ones also a login cookie.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/http_server.h"
#include "standin/server_content.h"

namespace standin {

// Reply codes other than 0; the client treats each as a refusal.
enum RefusalCode : int {
    kBadRequest = 1,     // a parameter is missing or malformed
    kBadSign = 2,        // no accepted key gives the request's signature
    kUnknownPlayer = 3,  // no player has that open id
    kNotLoggedIn = 4,    // no valid login cookie for a player-bound request
    kBadCode = 5,        // no such gift code, or nothing in it for this player
    kCodeUsed = 6,       // this player has redeemed the code already
    kServerFault = 7,    // the server's records cannot be read or written
};

// The best score a life can reach on each kind of board: no wallet holds more money or gems than these (the
// game's own limits), and no life takes longer than a hundred years to graduate (nor less than a day).
inline constexpr int64_t kMostMoney = 999'999'999'999'999;
inline constexpr int64_t kMostGems = 999'999'999;
inline constexpr int64_t kMostDays = int64_t{100} * 365;

// The first round of the weekly rankings starts on this day (a Monday), at midnight.
inline constexpr int64_t kFirstRoundStart = 1573430400;  // 2019-11-11 00:00:00
inline constexpr int64_t kRoundSeconds = int64_t{7} * 24 * 3600;

// The weekly round of a moment (local seconds since 1970), 1 for any moment before the first round ended.
int64_t RoundAt(int64_t localSeconds);

class GameServer {
  public:
    struct Options {
        std::filesystem::path recordsFile;  // the server's SQLite file
        std::string defaultKey;             // the key every client may sign with
        // The local wall clock in seconds since 1970 (as pf::device::Now() gives it); called on the server's
        // threads. Empty: the device clock.
        std::function<int64_t()> clock;
        std::optional<ServerContent> content;  // empty: read from the asset files at Start
        std::optional<uint32_t> seed;          // the lottery's seed; empty: a random one
    };

    explicit GameServer(Options options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Opens the records and starts serving on a free loopback port; returns it, or 0 when it could not be
    // bound. A second call returns the same port.
    int Start();
    void Stop();
    // "http://127.0.0.1:<port>" while running, else empty.
    std::string BaseUrl() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace standin
