// Values: each type survives a reopen exactly, getters refuse other types, deletes persist, idle frames cost
// nothing.
#include "platform/store/pref_store.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <variant>

#include "store_fixture.h"

namespace {

using pf::Opened;
using pf::PrefStore;
using store_test::StoreFolder;
using Sample = std::variant<std::int32_t, float, std::string>;

// The type held by the variant decides which setter writes the entry and which getter alone may
// return it.
struct Entry {
    std::string key;
    Sample value;
};

// Values at the edges of each type, and keys that are awkward as text. The list is built once and
// shared, so the entries written before a reopen are the very ones checked after it.
const std::vector<Entry>& Entries() {
    using Limits = std::numeric_limits<float>;
    // Strings with a NUL inside need their length spelled out: "a\0b" with 3 keeps all three
    // bytes, while the bare literal would end at "a". The key of 8 bytes is "key", the NUL and
    // "tail".
    static const std::vector<Entry> entries = {
        {"zero", 0},
        {"Alba_Lv[3]", -5},
        {"min", std::numeric_limits<std::int32_t>::min()},
        {"max", std::numeric_limits<std::int32_t>::max()},
        {"tenth", 0.1f},
        {"negative zero", -0.0f},
        {"tiniest", Limits::denorm_min()},
        {"largest", Limits::max()},
        {"infinity", -Limits::infinity()},
        {"nan", Limits::quiet_NaN()},
        {"eight digits", 12345678.0f},
        {"empty", std::string()},
        {"名字", std::string("租来的四年")},
        {"nul inside", std::string("a\0b", 3)},
        {"quotes", std::string("it's \"fine\"; DROP TABLE prefs")},
        {"long", std::string(100'000, 'x')},
        {"", 7},
        {std::string("key\0tail", 8), 8},
    };
    return entries;
}

// get_if gives null for every type but the one held, so exactly one setter runs for an entry.
void Store(PrefStore& store, const Entry& entry) {
    if (auto* i = std::get_if<std::int32_t>(&entry.value)) store.SetInt(entry.key, *i);
    if (auto* f = std::get_if<float>(&entry.value)) store.SetFloat(entry.key, *f);
    if (auto* s = std::get_if<std::string>(&entry.value)) store.SetString(entry.key, *s);
}

// The key must give back exactly its value (floats by their bits) and nothing through the other getters.
void ExpectHolds(const PrefStore& store, const Entry& entry) {
    SCOPED_TRACE("key \"" + entry.key + "\"");
    EXPECT_TRUE(store.HasKey(entry.key));
    const auto i = store.GetInt(entry.key);
    const auto f = store.GetFloat(entry.key);
    const auto s = store.GetString(entry.key);
    // Each has_value adds 0 or 1, so a sum of 1 means one getter answered; the branches below then
    // fail if it was the wrong one.
    EXPECT_EQ(i.has_value() + f.has_value() + s.has_value(), 1);
    if (auto* want = std::get_if<std::int32_t>(&entry.value)) {
        EXPECT_EQ(i, *want);
    }
    if (auto* want = std::get_if<float>(&entry.value)) {
        // An assert rather than an expect, since the next line dereferences the optional.
        ASSERT_TRUE(f);
        // Comparing with == would fail for NaN, which never equals itself, and would let 0.0f pass
        // for -0.0f; the bits tell both apart.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*f), std::bit_cast<std::uint32_t>(*want));
    }
    if (auto* want = std::get_if<std::string>(&entry.value)) {
        EXPECT_EQ(s, *want);
    }
}

// HasKey and all three getters must agree that the key is gone, so a value left behind under any
// type shows up.
void ExpectMissing(const PrefStore& store, const std::string& key) {
    SCOPED_TRACE("key \"" + key + "\"");
    EXPECT_FALSE(store.HasKey(key));
    EXPECT_FALSE(store.GetInt(key));
    EXPECT_FALSE(store.GetFloat(key));
    EXPECT_FALSE(store.GetString(key));
}

// Reads how often the file changed, from a connection of its own as another program would see it.
class ChangeCounter {
  public:
    // Open it after the writes that are not to be counted, and keep the same counter for both
    // readings: data_version only has meaning when compared within one connection.
    explicit ChangeCounter(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    }
    ~ChangeCounter() { sqlite3_close(db_); }
    std::int64_t version() const {
        sqlite3_stmt* query = nullptr;
        // data_version moves when another connection commits to the file, so a commit by the store
        // under test shows here even though this connection only reads.
        sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &query, nullptr);
        sqlite3_step(query);
        const std::int64_t version = sqlite3_column_int64(query, 0);
        // Without this the statement would still be open when the destructor runs, and
        // sqlite3_close would refuse to close the connection.
        sqlite3_finalize(query);
        return version;
    }

  private:
    sqlite3* db_ = nullptr;
};

using PrefStoreValues = StoreFolder;

TEST_F(PrefStoreValues, EachTypeSurvivesReopenExactlyAndOnlyAsItsType) {
    {
        PrefStore store(folder());
        EXPECT_EQ(store.opened(), Opened::Fresh);
        EXPECT_EQ(store.openNotice(), "");
        for (const auto& entry : Entries()) Store(store, entry);
        // A second pass, after everything is written, so that a key which overwrote another one is
        // noticed as well.
        for (const auto& entry : Entries()) ExpectHolds(store, entry);
        EXPECT_TRUE(store.Commit());
    }
    // The first store was closed at the end of its block, so these values can only come from the
    // disk.
    PrefStore reopened(folder());
    EXPECT_EQ(reopened.opened(), Opened::Loaded);
    for (const auto& entry : Entries()) ExpectHolds(reopened, entry);
    ExpectMissing(reopened, "never written");
    ExpectMissing(reopened, "key");  // the key with a NUL inside is not cut short
}

TEST_F(PrefStoreValues, ANewTypeReplacesTheOldOne) {
    {
        PrefStore store(folder());
        store.SetInt("gem2", 5);
        store.Commit();
        // Left uncommitted on purpose: the reopened store must still find the text, so closing has
        // to write the pending frame.
        store.SetString("gem2", "five");
        EXPECT_FALSE(store.GetInt("gem2"));
    }
    PrefStore reopened(folder());
    EXPECT_EQ(reopened.GetString("gem2"), "five");
    EXPECT_FALSE(reopened.GetInt("gem2"));
}

TEST_F(PrefStoreValues, DeletesPersistAndDeleteAllClearsEarlierKeysOnly) {
    {
        PrefStore store(folder());
        for (const char* key : {"a", "b", "c"}) store.SetInt(key, 1);
        store.Commit();
        store.DeleteKey("a");
        // The delete must show at once, before the commit that carries it to the file.
        ExpectMissing(store, "a");
        store.Commit();
    }
    {
        PrefStore store(folder());
        ExpectMissing(store, "a");
        EXPECT_EQ(store.GetInt("b"), 1);
        // One frame: everything goes, then a key is written again; the file must end with that key alone.
        store.DeleteAll();
        ExpectMissing(store, "b");
        // "c" was 1 in the file and is written again after the clear, so it must end as 2, neither
        // lost to DeleteAll nor left at its old value. No commit follows; closing writes the
        // frame.
        store.SetInt("c", 2);
        store.SetInt("d", 3);
    }
    PrefStore store(folder());
    ExpectMissing(store, "b");
    EXPECT_EQ(store.GetInt("c"), 2);
    EXPECT_EQ(store.GetInt("d"), 3);
}

TEST_F(PrefStoreValues, WritesThatChangeNothingStartNoTransaction) {
    PrefStore store(folder());
    store.SetInt("hp", 30);
    store.SetFloat("ratio", 0.0f);
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetString("name", "小明");
    ASSERT_TRUE(store.Commit());
    // Opened once the first values are committed, so both baselines below start from a settled
    // file.
    ChangeCounter file(folder() / "save.db");
    const auto before = file.version();
    const auto started = store.transactions();

    store.SetInt("hp", 30);
    // A check for change made with == would take NaN as new each time and start a transaction on
    // every frame.
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetString("name", "小明");
    store.DeleteKey("never written");
    // Rewriting equal values and deleting an absent key leave nothing pending, and committing
    // nothing still counts as success, however often it is repeated.
    EXPECT_FALSE(store.pending());
    EXPECT_TRUE(store.Commit());
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.transactions(), started);
    EXPECT_EQ(file.version(), before);

    // -0 is not +0: it must be written, and so the counters must see it.
    store.SetFloat("ratio", -0.0f);
    EXPECT_TRUE(store.pending());
    EXPECT_TRUE(store.Commit());
    EXPECT_FALSE(store.pending());
    // One changed value costs exactly one transaction, and the separate connection must see the
    // file move too.
    EXPECT_EQ(store.transactions(), started + 1);
    EXPECT_NE(file.version(), before);
}

// Readers keep what they parsed from the save until the stamp moves: a change it misses shows stale values,
// and a stamp that repeats in a store opened later hands one store's values to another.
TEST_F(PrefStoreValues, TheChangeStampMovesWithEveryChangeAndNeverRepeats) {
    // Declared outside the block so that the stamp outlives the store it came from.
    std::uint64_t last = 0;
    {
        PrefStore store(folder());
        store.SetInt("hp", 30);
        store.SetString("name", "小明");
        struct Step {
            const char* what;
            std::function<void(PrefStore&)> write;
            bool changes;
        };
        // The order matters, as each step works on what the earlier ones left: "delete" needs the
        // ratio that "new key" added, and "delete all again" needs the store already empty. None
        // of them commits, so the stamp has to follow the values in memory.
        const Step steps[] = {
            {"same int", [](PrefStore& s) { s.SetInt("hp", 30); }, false},
            {"other int", [](PrefStore& s) { s.SetInt("hp", 31); }, true},
            {"same text", [](PrefStore& s) { s.SetString("name", "小明"); }, false},
            {"new key", [](PrefStore& s) { s.SetFloat("ratio", 0.5f); }, true},
            {"new type", [](PrefStore& s) { s.SetString("hp", "31"); }, true},
            {"delete missing", [](PrefStore& s) { s.DeleteKey("never written"); }, false},
            {"delete", [](PrefStore& s) { s.DeleteKey("ratio"); }, true},
            {"delete all", [](PrefStore& s) { s.DeleteAll(); }, true},
            {"delete all again", [](PrefStore& s) { s.DeleteAll(); }, false},
        };
        for (const Step& step : steps) {
            const std::uint64_t before = store.changes();
            step.write(store);
            // Only whether the stamp differs is checked, not by how much or in which direction.
            EXPECT_EQ(store.changes() != before, step.changes) << step.what;
        }
        // The steps end with an empty store, so this gives the reopened one something to load.
        store.SetInt("hp", 1);
        store.Commit();
        last = store.changes();
    }
    PrefStore reopened(folder());
    // The reopened store has written nothing yet, and its stamp must already differ from the last
    // one of the store before it.
    EXPECT_NE(reopened.changes(), last);
}

}  // namespace
