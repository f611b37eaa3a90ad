// What the local game server remembers, in its own SQLite file: games, players, login sessions, weekly
// scores, the gift codes each player has used and the answers given lately.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/sqlite_handle.h"

namespace standin {

// One registered player.
struct Player {
    int64_t id = 0;
    std::string openId;
    std::string nick;
    std::string deviceId;
    int sex = 0;
    int64_t channel = 0;
    int64_t game = 0;
};

// A live login: whose it is, and where that client's clock stands against the server's (the server's time
// in milliseconds when the client's own running time was 0).
struct Session {
    Player player;
    int64_t clientStartMs = 0;
};

// An answer given to a signed request, kept to be given again.
struct KeptAnswer {
    std::string body;
    std::string cookie;  // the "Set-Cookie" value sent with it, or empty
};

// One line of a board: who and how much.
struct BoardEntry {
    std::string nick;
    int64_t id = 0;
    int64_t score = 0;
};

// The server's records over one SQLite file. Not thread-safe: the server serialises its requests.
class ServerRecords {
  public:
    // Opens (or creates) the file. A file that is not a readable database of ours is renamed aside with
    // ".damaged" and a fresh one takes its place; where no file can be made at all, the records of this run
    // are kept in memory. So the server always starts.
    explicit ServerRecords(const std::filesystem::path& file);

    // False when not even a database in memory could be opened; every call then fails softly.
    bool ok() const { return db_ != nullptr; }

    // The number of a game by its application id, given out in order from 1 the first time it is seen.
    std::optional<int64_t> GameNumber(std::string_view appId);

    // A new player under the given open id; nothing when that open id is taken or the write failed.
    std::optional<Player> CreatePlayer(std::string_view openId, std::string_view nick,
                                       std::string_view deviceId, int sex, int64_t channel, int64_t game);
    std::optional<Player> PlayerByOpenId(std::string_view openId);
    bool SetSex(int64_t player, int sex);
    // The publishing platform's user the player says they are (the stand-in cannot check the claim).
    bool SetPlatformUser(int64_t player, std::string_view platformUser);

    // A login at `now`: the player's earlier sessions and every expired one are dropped.
    bool OpenSession(std::string_view token, int64_t player, int64_t now, int64_t expires,
                     int64_t clientStartMs);
    // The session that has not expired at `now`.
    std::optional<Session> SessionOf(std::string_view token, int64_t now);

    // The answer given since `since` to the request of that address and signature.
    std::optional<KeptAnswer> Answered(std::string_view path, std::string_view sign, int64_t since);
    // Keeps an answer given at `at`; answers given before `forgetBefore` are dropped.
    bool KeepAnswer(std::string_view path, std::string_view sign, int64_t at, const KeptAnswer& answer,
                    int64_t forgetBefore);

    // Keeps the better of the player's score so far in this round and `amount`; `reachedAt` breaks ties,
    // earlier first.
    bool SubmitScore(int64_t round, int board, int64_t player, int64_t amount, bool higherIsBetter,
                     int64_t reachedAt);
    std::vector<BoardEntry> Board(int64_t round, int board, int limit, bool highestFirst);
    // The player's place on a board (1 the best), 0 when they have no score there.
    int Place(int64_t round, int board, int64_t player, bool higherIsBetter);

    // Records the first use of a code by a player; false when they had used it already (or on a failed
    // write).
    bool UseCode(int64_t player, std::string_view code, int64_t at);

  private:
    bool OpenFile(const std::filesystem::path& file);
    pf::store::Statement Prepare(std::string_view sql);
    // The first player that the condition, with the values bound to ?1, ?2, ..., selects.
    template <typename... Values>
    std::optional<Player> FindPlayer(std::string_view where, const Values&... values);

    pf::store::Db db_;
};

}  // namespace standin
