// Opening: a damaged save, or one that lost its log, is set aside and the newest good copy replaces it; a
// full disk keeps the frame for later; a second running game, or a folder that cannot be written, reads the
// save and writes nothing.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <vector>

#include "platform/store/pref_store.h"
#include "store_fixture.h"

namespace {

namespace fs = std::filesystem;
using pf::Opened;
using pf::PrefStore;
using store_test::ReadBytes;
using store_test::StoreFolder;
using store_test::WriteBytes;

constexpr int kFillerKeys = 300;  // enough rows for the table to span several pages

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
};

std::string Garbage(std::size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (auto& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

void Truncate(const fs::path& file, std::size_t size) { fs::resize_file(file, size); }

// Overwrites one page in the middle of the file, as a bad sector would.
void SmashPage(const fs::path& file) {
    std::string bytes = ReadBytes(file);
    constexpr std::size_t kPage = 4096;
    ASSERT_GE(bytes.size(), 3 * kPage);
    std::fill_n(bytes.begin() + kPage, kPage, '\xff');
    WriteBytes(file, bytes);
}

void ReplaceWithForeignDatabase(const fs::path& file) {
    fs::remove(file);
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE notes(text); INSERT INTO notes VALUES('not a save');", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
}

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

const Damage kDamages[] = {
    {"TruncatedToHalf", [](const fs::path& f) { Truncate(f, fs::file_size(f) / 2); }},
    {"TruncatedInHeader", [](const fs::path& f) { Truncate(f, 60); }},
    {"Empty", [](const fs::path& f) { Truncate(f, 0); }},
    {"Garbage", [](const fs::path& f) { WriteBytes(f, Garbage(fs::file_size(f))); }},
    {"SmashedPage", SmashPage},
    {"ForeignDatabase", ReplaceWithForeignDatabase},
};

// A closed store leaves no log files except those that moved aside with a damaged file: a log left beside a
// database that it does not belong to would be replayed into it.
void ExpectNoStrayLogs(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("save.db.damaged-")) continue;
        for (const char* log : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(name.ends_with(log)) << name;
    }
}

// A store that writes the values and takes a copy, as a scene change does.
void WriteAndCopy(PrefStore& store, const char* key, int value) {
    store.SetInt(key, value);
    ASSERT_TRUE(store.Commit());
    ASSERT_TRUE(store.KeepCopy());
}

// Two starts: the first writes coins = 1 and filler and copies them; the second writes 2 after its copy.
class SaveRecovery : public StoreFolder, public ::testing::WithParamInterface<Damage> {
  protected:
    void PlaySecondStart() {
        {
            PrefStore store(folder());
            for (int i = 0; i < kFillerKeys; ++i) store.SetString("filler" + std::to_string(i), "some text");
            WriteAndCopy(store, "coins", 1);
        }
        PrefStore store(folder());
        ASSERT_EQ(store.opened(), Opened::Loaded);
        store.SetInt("coins", 2);
    }
    fs::path save() const { return file("save.db"); }
};

TEST_P(SaveRecovery, DamagedSaveIsSetAsideAndTheBackupTakesItsPlace) {
    PlaySecondStart();
    GetParam().apply(save());
    const std::string damaged = ReadBytes(save());
    {
        PrefStore store(folder());
        EXPECT_EQ(store.opened(), Opened::Restored);
        EXPECT_NE(store.openNotice(), "");
        EXPECT_EQ(store.GetInt("coins"), 1);
        EXPECT_EQ(store.GetString("filler0"), "some text");
        WriteAndCopy(store, "coins", 3);
    }
    EXPECT_EQ(ReadBytes(file("save.db.damaged-1")), damaged);
    {
        PrefStore store(folder());  // a good start: the newest copy holds coins = 3
        EXPECT_EQ(store.opened(), Opened::Loaded);
        store.SetInt("coins", 4);
    }

    // A second damage gets a name of its own; the first is kept as it was.
    GetParam().apply(save());
    {
        PrefStore store(folder());
        EXPECT_EQ(store.opened(), Opened::Restored);
        EXPECT_EQ(store.GetInt("coins"), 3);
    }
    EXPECT_EQ(ReadBytes(file("save.db.damaged-1")), damaged);
    EXPECT_TRUE(fs::exists(file("save.db.damaged-2")));
    ExpectNoStrayLogs(folder());
    PrefStore store(folder());
    EXPECT_EQ(store.opened(), Opened::Loaded);
}

TEST_P(SaveRecovery, WithoutAUsableCopyTheStoreStartsEmptyAndKeepsThemAll) {
    PlaySecondStart();
    GetParam().apply(save());
    WriteBytes(file("save.db.bak"), Garbage(4096));
    fs::copy_file(save(), file("save.db.bak2"));  // the other copy as damaged as the save
    {
        PrefStore store(folder());
        EXPECT_EQ(store.opened(), Opened::RestoredEmpty);
        EXPECT_NE(store.openNotice(), "");
        EXPECT_FALSE(store.HasKey("coins"));
        store.SetInt("coins", 9);
    }
    EXPECT_TRUE(fs::exists(file("save.db.damaged-1")));
    EXPECT_EQ(ReadBytes(file("save.db.bak.damaged-1")), Garbage(4096));
    EXPECT_TRUE(fs::exists(file("save.db.bak2.damaged-1")));
    PrefStore store(folder());
    EXPECT_EQ(store.opened(), Opened::Loaded);
    EXPECT_EQ(store.GetInt("coins"), 9);
}

INSTANTIATE_TEST_SUITE_P(Damages, SaveRecovery, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

using SaveOpening = StoreFolder;

TEST_F(SaveOpening, AMissingSaveComesBackFromTheNewestCopy) {
    {
        PrefStore store(folder());
        WriteAndCopy(store, "coins", 1);
        WriteAndCopy(store, "coins", 2);
        store.SetInt("coins", 3);  // after the last copy
    }
    fs::remove(file("save.db"));
    PrefStore store(folder());
    EXPECT_EQ(store.opened(), Opened::Restored);
    EXPECT_NE(store.openNotice(), "");
    EXPECT_EQ(store.GetInt("coins"), 2);
}

// The copies are written in turn, so a copy damaged (or half made) leaves the other one whole; the earlier
// texts of a key come newest first.
TEST_F(SaveOpening, TwoCopiesInTurnKeepOneWholeWhenTheOtherIsDamaged) {
    {
        PrefStore store(folder());
        store.SetString("word", "first");
        WriteAndCopy(store, "coins", 1);
        store.SetString("word", "second");
        WriteAndCopy(store, "coins", 2);
    }
    {
        PrefStore store(folder());
        EXPECT_EQ(store.EarlierTexts("word"), (std::vector<std::string>{"second", "first"}));
        EXPECT_TRUE(store.EarlierTexts("coins").empty());  // held as numbers, not texts
        EXPECT_TRUE(store.KeepCopy());  // nothing new: the file is checkpointed and no copy written
    }
    Truncate(file("save.db.bak2"), 100);  // the newer copy
    Truncate(file("save.db"), 100);
    PrefStore store(folder());
    EXPECT_EQ(store.opened(), Opened::Restored);
    EXPECT_EQ(store.GetInt("coins"), 1);
    EXPECT_EQ(store.EarlierTexts("word"), std::vector<std::string>{"first"});
}

// A save left as its newest copy (every quit leaves it so) whose rows then change on disk, with the file
// still whole to SQLite: a key renamed or a value changed by a flipped bit. The copy is taken whole.
TEST_F(SaveOpening, ARowChangedOnDiskSinceTheLastCopyIsTakenFromTheCopy) {
    const char* damages[] = {"UPDATE prefs SET key = 'c0ins' WHERE key = 'coins'",
                             "UPDATE prefs SET value = 'abd' WHERE key = 'word'"};
    for (const char* damage : damages) {
        SCOPED_TRACE(damage);
        {
            PrefStore store(folder());
            store.SetString("word", "abc");
            WriteAndCopy(store, "coins", 5);
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file("save.db").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, damage, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        {
            PrefStore store(folder());
            EXPECT_EQ(store.opened(), Opened::Restored);
            EXPECT_NE(store.openNotice(), "");
            EXPECT_EQ(store.GetInt("coins"), 5);
            EXPECT_EQ(store.GetString("word"), "abc");
            EXPECT_FALSE(store.HasKey("c0ins"));
        }
        PrefStore store(folder());
        EXPECT_EQ(store.opened(), Opened::Loaded);
    }
}

// A save file older than its newest copy (put back from somewhere, or its log lost before a checkpoint) is
// set aside and the copy taken; a loss that no copy holds is told, once.
TEST_F(SaveOpening, ASaveBehindItsCopyTakesTheCopyAndALostLogIsTold) {
    {
        PrefStore store(folder());
        WriteAndCopy(store, "coins", 1);
    }
    fs::copy_file(file("save.db"), file("old.db"));
    {
        PrefStore store(folder());
        WriteAndCopy(store, "coins", 2);
    }
    fs::copy_file(file("old.db"), file("save.db"), fs::copy_options::overwrite_existing);
    {
        PrefStore store(folder());
        EXPECT_EQ(store.opened(), Opened::Behind);
        EXPECT_NE(store.openNotice(), "");
        EXPECT_EQ(store.GetInt("coins"), 2);
    }
    EXPECT_TRUE(fs::exists(file("save.db.damaged-1")));

    // A game killed after commits that only its log holds, and the log then lost.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PrefStore store(folder());
        store.SetInt("coins", 3);
        store.Commit();
        _exit(store.GetInt("coins") == 3 ? 0 : 1);  // no close: the commit lives in the log alone
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(fs::exists(file("save.db-wal")));
    fs::remove(file("save.db-wal"));
    {
        PrefStore store(folder());
        EXPECT_EQ(store.opened(), Opened::LostRecent);
        EXPECT_NE(store.openNotice(), "");
        EXPECT_EQ(store.GetInt("coins"), 2);
    }
    PrefStore store(folder());
    EXPECT_EQ(store.opened(), Opened::Loaded);
    EXPECT_EQ(store.openNotice(), "");
}

TEST_F(SaveOpening, AFolderThatCannotBeMadeKeepsValuesInMemoryAndSaysSo) {
    WriteBytes(file("taken"), "a file where the folder should be");
    PrefStore store(file("taken") / "save");
    EXPECT_EQ(store.opened(), Opened::Unavailable);
    EXPECT_NE(store.openNotice(), "");
    store.SetInt("coins", 5);
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_FALSE(store.Commit());
    EXPECT_TRUE(store.failing());
    EXPECT_NE(store.failureNotice(), "");
}

// Whether the file, read by a connection of its own, holds the key.
bool FileHolds(const fs::path& save, const char* key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(save.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT 1 FROM prefs WHERE key = ?1", -1, &query, nullptr);
    sqlite3_bind_text(query, 1, key, -1, SQLITE_STATIC);
    const bool found = sqlite3_step(query) == SQLITE_ROW;
    sqlite3_finalize(query);
    sqlite3_close(db);
    return found;
}

TEST_F(SaveOpening, AFailedCommitKeepsTheWholeFrameAndSucceedsOnceThereIsRoom) {
    PrefStore store(folder());
    store.SetInt("coins", 10);
    ASSERT_TRUE(store.Commit());

    store.CapFileSizeForTesting(true);
    store.SetInt("coins", 20);
    store.SetString("receipt", std::string(std::size_t{64} * 1024, 'r'));  // needs new pages
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(store.Commit());
        EXPECT_TRUE(store.failing());
        EXPECT_NE(store.failureNotice(), "");
        EXPECT_TRUE(store.pending());
    }
    EXPECT_EQ(store.GetInt("coins"), 20);
    EXPECT_FALSE(FileHolds(file("save.db"), "receipt"));  // nothing of the frame reached the file

    store.CapFileSizeForTesting(false);
    EXPECT_TRUE(store.Commit());
    EXPECT_FALSE(store.failing());
    EXPECT_EQ(store.failureNotice(), "");
    EXPECT_FALSE(store.pending());
    EXPECT_TRUE(FileHolds(file("save.db"), "receipt"));
}

// Exit codes of a game that may not write, so that the parent can tell what went wrong in it.
enum PlayOnly { kPlayedInMemory = 0, kNotRefused = 1, kLifeUnread = 2, kNoNotice = 3, kNotInMemory = 4 };

int PlayWithoutSaving(const fs::path& folder, Opened expected) {
    PrefStore game(folder);
    if (game.opened() != expected || game.saving()) return kNotRefused;
    if (game.openNotice().empty()) return kNoNotice;
    if (game.GetInt("coins") != 7) return kLifeUnread;
    game.SetInt("coins", 666);
    game.SetInt("intruder", 1);
    game.Commit();
    if (game.GetInt("coins") != 666 || game.failing()) return kNotInMemory;
    return game.KeepCopy() ? kNotRefused : kPlayedInMemory;
}

int WaitFor(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

void ExpectUntouched(const fs::path& folder) {
    PrefStore after(folder);
    EXPECT_EQ(after.opened(), Opened::Loaded);
    EXPECT_EQ(after.GetInt("coins"), 7);
    EXPECT_FALSE(after.HasKey("intruder"));
}

// A second game reads the life that the first is playing (so it never offers a new one over it) and saves
// nothing of its own.
TEST_F(SaveOpening, ASecondGameOnTheSameFolderReadsTheLifeAndWritesNothing) {
    {
        PrefStore first(folder());
        first.SetInt("coins", 7);
        first.Commit();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) _exit(PlayWithoutSaving(folder(), Opened::Locked));
        EXPECT_EQ(WaitFor(child), kPlayedInMemory);
        EXPECT_EQ(first.GetInt("coins"), 7);
    }
    ExpectUntouched(folder());
}

// The same for a folder that cannot be written: a user other than the owner (root ignores the bits).
TEST_F(SaveOpening, AReadOnlyFolderReadsTheLifeAndWritesNothing) {
    constexpr uid_t kNobody = 65534;
    {
        PrefStore store(folder());
        WriteAndCopy(store, "coins", 7);
    }
    fs::permissions(folder(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && setuid(kNobody) != 0) _exit(kNotRefused);
        _exit(PlayWithoutSaving(folder(), Opened::ReadOnly));
    }
    EXPECT_EQ(WaitFor(child), kPlayedInMemory);
    fs::permissions(folder(), fs::perms::owner_write, fs::perm_options::add);
    ExpectUntouched(folder());
}

}  // namespace
