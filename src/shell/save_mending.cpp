// LocalDataManager, the keys that a life cannot do without, as each must read, and what the start does with
// one that does not: it takes the key from the newest copy of the save that holds it readable, keeps the
// values as found in a set-aside file, and tells the player once. A value that cannot be read is never
// written back as 0.
#include <charconv>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "platform/app.h"
#include "platform/store/pref_store.h"
#include "shell/cipher.h"
#include "shell/local_data_manager.h"

namespace {

constexpr std::int64_t kAny = std::numeric_limits<std::int64_t>::min();
constexpr int kModes = 3;

enum class Form { Int, Long, Float };
enum class Home { Routed, Bare };  // Bare: a stored name that is not routed ("GameDifficulty")

struct VitalKey {
    const char* key;
    Form form;
    const char* what;  // how the player knows it
    std::int64_t least = kAny;
    // Written when neither the save nor a copy holds a value in range (null: the entry is left as found).
    const char* fallback = nullptr;
    Home home = Home::Routed;
};

const VitalKey kVitalKeys[] = {
    {"s1_1", Form::Int, "角色"},
    {"Tutorial_Int", Form::Int, "新手引导"},
    {"GameDifficulty", Form::Int, "难度", kAny, nullptr, Home::Bare},
    {"final_money2", Form::Long, "钱"},
    {"gem2", Form::Int, "宝石"},
    {"Room_N", Form::Int, "房子"},
    {"Q_Room_N", Form::Int, "房子"},
    {"Bed_N", Form::Int, "家具"},
    {"Toilet_N", Form::Int, "家具"},
    {"Kitchen_N", Form::Int, "家具"},
    {"Grade", Form::Int, "日历"},
    {"OneSemes", Form::Int, "日历"},
    {"OneMonth", Form::Int, "日历"},
    {"Rebirth", Form::Int, "重生次数", 0, "0"},
    {"Death_Count", Form::Int, "意外次数", 0, "0"},
    {"Sex", Form::Int, "角色"},
    {"Hair_N", Form::Int, "形象"},
    {"Clothes_N", Form::Int, "形象"},
    {"st", Form::Float, "时间点"},
    {"hp", Form::Float, "体力"},
    {"mp", Form::Float, "饱食"},
    {"int", Form::Float, "清洁"},
    {"happy", Form::Float, "快乐"},
    {"playTime", Form::Long, "游戏时长", 0, "0"},
};

constexpr char kRecordName[] = "PlayerInfo.user";
constexpr char kMadeCharacter[] = "1";

pf::PrefStore& Store() { return pf::Prefs(); }

std::optional<std::int64_t> ParseLong(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Whether a stored (enciphered) text reads as the key must: deciphered, parsed, in range.
bool Reads(const VitalKey& vital, const std::string& stored) {
    const auto plain = AESEncryption::Md5Decrypt(stored);
    if (!plain) return false;
    switch (vital.form) {
        case Form::Int: {
            const auto value = LocalDataManager::ParseInt(*plain);
            return value && *value >= vital.least;
        }
        case Form::Long: {
            const auto value = ParseLong(*plain);
            return value && *value >= vital.least;
        }
        case Form::Float:
            return LocalDataManager::ParseFloat(*plain).has_value();
    }
    return false;
}

// The stored names of a key in every slot it can live in.
std::set<std::string> StoredNames(const VitalKey& vital) {
    if (vital.home == Home::Bare) return {vital.key};
    std::set<std::string> names;
    const int own = LocalDataManager::GameDifficulty;
    for (int mode = 0; mode < kModes; ++mode) {
        LocalDataManager::GameDifficulty = mode;
        names.insert(LocalDataManager::GetKey(vital.key));
    }
    LocalDataManager::GameDifficulty = own;
    return names;
}

// What the start found and did, by the names the player knows.
struct Mending {
    std::set<std::string> found, lost;
    bool keptAsFound = false;

    void KeepAsFound() {
        if (keptAsFound) return;
        keptAsFound = true;
        Store().SetAsideValues();
    }
    // Puts one entry right, unless it reads as it must or was never written anywhere.
    void Mend(const VitalKey& vital, const std::string& name) {
        const auto stored = Store().GetString(name);
        const bool present = Store().HasKey(name);
        if (stored && Reads(vital, *stored)) return;
        std::optional<std::string> earlier;
        for (auto& text : Store().EarlierTexts(name))
            if (Reads(vital, text)) {
                earlier = std::move(text);
                break;
            }
        // Missing here and in every copy: a key that this life has not written yet.
        if (!present && !earlier) return;
        KeepAsFound();
        if (earlier) {
            Store().SetString(name, *earlier);
            found.insert(vital.what);
            return;
        }
        lost.insert(vital.what);
        if (vital.fallback) Store().SetString(name, AESEncryption::Md5Encrypt(vital.fallback));
    }
};

constexpr char kOtherEntries[] = "其他记录";
// A key renamed by damage differs from its true name in a few bytes (bits flipped in place).
constexpr std::size_t kRenamedBytesAtMost = 8;

bool Deciphers(const std::string& stored) { return AESEncryption::Md5Decrypt(stored).has_value(); }

// Any entry that the cipher wrote and that no longer deciphers, where a copy holds one that does. (Plain
// entries decipher nowhere, so they are never taken for damage here.)
void MendUndecipherable(Mending& mending) {
    for (const auto& name : Store().Keys()) {
        const auto stored = Store().GetString(name);
        if (!stored || Deciphers(*stored)) continue;
        for (const auto& text : Store().EarlierTexts(name)) {
            if (!Deciphers(text)) continue;
            mending.KeepAsFound();
            Store().SetString(name, text);
            mending.found.insert(kOtherEntries);
            break;
        }
    }
}

bool NearlySame(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    std::size_t differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
    return differ <= kRenamedBytesAtMost;
}

// A key that the newest copy holds and the save lacks, beside a key that the save holds and the copy lacks,
// a few bytes apart and with the same stored text: the key's name was damaged. The true name is put back.
void MendRenamed(Mending& mending) {
    std::vector<std::string> gone, strays;
    for (const auto& key : Store().NewestCopyKeys())
        if (!Store().HasKey(key)) gone.push_back(key);
    const auto copyKeys = Store().NewestCopyKeys();
    const std::set<std::string> inCopy(copyKeys.begin(), copyKeys.end());
    for (const auto& key : Store().Keys())
        if (!inCopy.contains(key)) strays.push_back(key);
    for (const auto& key : gone) {
        const auto earlier = Store().EarlierTexts(key);
        if (earlier.empty()) continue;
        for (const auto& stray : strays) {
            if (!NearlySame(key, stray) || Store().GetString(stray) != earlier.front()) continue;
            mending.KeepAsFound();
            Store().SetString(key, earlier.front());
            Store().DeleteKey(stray);
            mending.found.insert(kOtherEntries);
            break;
        }
    }
}

std::string Listed(const std::set<std::string>& whats) {
    std::string list;
    for (const auto& what : whats) list += (list.empty() ? "" : "、") + what;
    return list;
}

}  // namespace

void LocalDataManager::MendDamagedKeys() {
    Mending mending;
    MendRenamed(mending);
    for (const auto& vital : kVitalKeys)
        for (const auto& name : StoredNames(vital)) mending.Mend(vital, name);
    MendUndecipherable(mending);
    // A character flag other than 0 beside a player record is a character that was made, whatever the
    // flag's damage: the title must lead home, never to a new character over this life.
    const auto flag = Store().GetString("s1_1");
    const auto plain = flag ? AESEncryption::Md5Decrypt(*flag) : std::nullopt;
    if (flag && Store().HasKey(kRecordName) && plain != "0" && plain != kMadeCharacter) {
        mending.KeepAsFound();
        Store().SetString("s1_1", AESEncryption::Md5Encrypt(kMadeCharacter));
        mending.lost.erase("角色");
        mending.found.insert("角色");
    }
    if (!mending.found.empty())
        Store().AddNotice("存档里有几项读不出来（" + Listed(mending.found) + "），已从最近的备份找回");
    if (!mending.lost.empty())
        Store().AddNotice("存档里的" + Listed(mending.lost) + "读不出来，备份里也没有，只能按默认算");
}
