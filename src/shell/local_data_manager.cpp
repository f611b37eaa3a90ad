#include "shell/local_data_manager.h"

#include <charconv>
#include <cmath>
#include <unordered_map>

#include "platform/app.h"
#include "platform/device.h"
#include "platform/faults.h"
#include "platform/scene/registry.h"
#include "platform/store/pref_store.h"
#include "settings.h"
#include "shell/cipher.h"
#include "shell/title_routes.h"

LocalDataManager* LocalDataManager::Instance = nullptr;
int LocalDataManager::GameDifficulty = 0;
int LocalDataManager::GameDifficultyTop = 0;

namespace {

// Fragments: a key that holds one anywhere is routed by the first list that has it (spellings as stored).
const std::vector<std::string> kCommonKey = {"s1_1",
                                             "Tutorial_Int",
                                             "gem2",
                                             "pet",
                                             "Pet",
                                             "clothse",
                                             "Clothes_N",
                                             "hair",
                                             "Hair",
                                             "checkMoney_",
                                             "BakuiDayGemAmount",
                                             "freed_alba_btn_ti",
                                             "freed_buffer_btn_ti",
                                             "freed_gem_btn_ti",
                                             "freed_alba_time_ti",
                                             "freed_buffer_time_ti",
                                             "_freebuff_alba",
                                             "_freebuff_buffer",
                                             "LoginCallback",
                                             "key_activityLibao",
                                             "key_activityLibao2",
                                             "freeTreasure_ad",
                                             "timeItem",
                                             "ThisVersion",
                                             "Death_Count",
                                             "EndingCount",
                                             "HowmanyPETOK",
                                             "HowmanyPETOK2",
                                             "ClotheBuyOK",
                                             "ClotheBuyOK2",
                                             "HairBuyOK",
                                             "Q_AlbaN",
                                             "Q_StudyN",
                                             "examPointKey",
                                             "graduaPointKey",
                                             "Q_Room_N",
                                             "idol",
                                             "rankround",
                                             "playTime"};
const std::vector<std::string> kCommonKey2 = {
    "memberLevve_1",  "memberLevve_2",  "memberLevve_3",  "TopBanner",      "InspireBanner",  "Goal_Clothes",
    "M_Clothes",      "Goal_Hair",      "M_Hair",         "Goal_Pet",       "M_Pet",          "Goal_Car",
    "M_Car",          "Goal_Friend",    "M_Friend",       "Goal_Spec",      "M_Spec",         "Goal_Buff",
    "M_Buff",         "Goal_Study",     "M_Study",        "Goal_Alba",      "M_Alba",         "Gradu_N",
    "Death_",         "endingMoney",    "failMoney",      "BUff_Purchase",  "Buffer_N",       "Buffer_all_N",
    "goldRentNumber", "car_park_num12", "car_park_num13", "car_park_num16", "car_park_num19", "limit_pac_4",
    "Albapaybuff"};
const std::vector<std::string> kCommonKey3 = {"LoverLv",  "LoverMaxExp", "L_Clothes_N", "L_Hair_N",
                                              "Phone",    "favor",       "Lovername",   "L_Sex",
                                              "Newlover", "Firsttime"};
const std::vector<std::string> kCommonKey4 = {"car_park_num12", "car_park_num13", "car_park_num16",
                                              "car_park_num19", "limit_pac_4",    "Albapaybuff"};

constexpr int kSlots = 3;
constexpr int64_t kRankBaseDays = 18211;  // 2019-11-11, a Monday, in days since 1970

std::vector<std::string>
    gTitleExplains;  // the achievement rows' texts, once the achievement page has listed them
int gRankRound = 0;

bool HoldsAny(const std::string& key, const std::vector<std::string>& fragments) {
    for (auto& f : fragments)
        if (!f.empty() && key.find(f) != std::string::npos) return true;
    return false;
}

// Keys are read on every physics step; routing is cached per mode, and so is the last deciphering of each
// name.
std::unordered_map<std::string, std::string>& RouteCache(int mode) {
    static std::unordered_map<std::string, std::string> caches[kSlots + 1];
    return caches[std::clamp(mode, 0, kSlots)];
}
struct Deciphered {
    std::string stored;
    std::optional<std::string> plain;
};
std::unordered_map<std::string, Deciphered>& DecipherCache() {
    static std::unordered_map<std::string, Deciphered> cache;
    return cache;
}
// The entries read since the store last changed, by stored name (nothing: no such entry).
struct ReadMemo {
    std::uint64_t changes = 0;
    std::unordered_map<std::string, std::optional<std::string>> reads;
};
ReadMemo& Memo() {
    static ReadMemo memo;
    return memo;
}
pf::PrefStore& Store() { return pf::Prefs(); }

// The numbers read since the store last changed (and whether a key is there at all), by the game's key, in
// the mode they were read in: the screens that poll on every physics step then cost one lookup a read.
struct NumberMemo {
    std::uint64_t changes = 0, routes = 0;
    int mode = -1;
    std::unordered_map<std::string, int> ints;
    std::unordered_map<std::string, float> floats;
    std::unordered_map<std::string, bool> stored;
};
std::uint64_t gRoutes = 0;  // moves when the routing of keys changes
NumberMemo& Numbers() {
    static NumberMemo memo;
    const std::uint64_t changes = Store().changes();
    if (memo.changes != changes || memo.routes != gRoutes || memo.mode != LocalDataManager::GameDifficulty) {
        memo.ints.clear();
        memo.floats.clear();
        memo.stored.clear();
        memo.changes = changes;
        memo.routes = gRoutes;
        memo.mode = LocalDataManager::GameDifficulty;
    }
    return memo;
}
// A value as last read, or as `read` finds it now.
template <class T, class Read>
T Remembered(std::unordered_map<std::string, T>& known, const std::string& key, Read read) {
    if (auto it = known.find(key); it != known.end()) return it->second;
    const T value = read();
    known.emplace(key, value);
    return value;
}
void ClearRouteCaches() {
    for (int m = 0; m <= kSlots; ++m) RouteCache(m).clear();
    ++gRoutes;
}

std::string Route(const std::string& key) {
    if (HoldsAny(key, kCommonKey)) return key;
    if (HoldsAny(key, kCommonKey2)) return "0-" + key;
    if (HoldsAny(key, kCommonKey3)) return "1-" + key;
    if (HoldsAny(key, gTitleExplains)) return "0-" + key;
    return std::to_string(LocalDataManager::GameDifficulty) + "-" + key;
}

}  // namespace

// ---- number forms

std::string LocalDataManager::FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    // Seven significant digits, trailing zeros dropped, exponent form below 1E-4 and from 1E+7: "%G" does
    // exactly that, and its exponent has at least two digits as the stored texts do.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
    std::string s = buf;
    for (char& c : s)
        if (c == ',') c = '.';  // whatever the C locale says, the save always holds "."
    return s;
}

std::optional<float> LocalDataManager::ParseFloat(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text == "Infinity") return INFINITY;
    if (text == "-Infinity") return -INFINITY;
    float v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

std::optional<int> LocalDataManager::ParseInt(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

// ---- stored names and entries

std::string LocalDataManager::GetKey(const std::string& key) {
    auto& cache = RouteCache(GameDifficulty);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    return cache[key] = Route(key);
}

std::optional<std::string> LocalDataManager::ReadRouted(const std::string& storedName) {
    // Screens read the same entries every physics step; what was read stands until the store changes.
    ReadMemo& memo = Memo();
    const pf::PrefStore& store = Store();
    if (memo.changes != store.changes()) {
        memo.reads.clear();
        memo.changes = store.changes();
    }
    if (auto known = memo.reads.find(storedName); known != memo.reads.end()) return known->second;
    return memo.reads[storedName] = Decipher(storedName);
}

std::optional<std::string> LocalDataManager::Decipher(const std::string& storedName) {
    auto stored = Store().GetString(storedName);
    if (!stored) return std::nullopt;
    auto& cache = DecipherCache();
    auto it = cache.find(storedName);
    if (it != cache.end() && it->second.stored == *stored)
        return it->second.plain ? it->second.plain : std::string();
    // A stored value that does not decipher reads as missing text, which then parses as 0.
    auto plain = AESEncryption::Md5Decrypt(*stored);
    cache[storedName] = {*stored, plain};
    return plain ? plain : std::string();
}

void LocalDataManager::WriteRouted(const std::string& storedName, const std::string& plain) {
    auto& cache = DecipherCache();
    if (auto it = cache.find(storedName); it != cache.end() && it->second.plain == plain) {
        // Same value: write the same cipher text again, which the store sees as no change at all.
        Store().SetString(storedName, it->second.stored);
        return;
    }
    std::string stored = AESEncryption::Md5Encrypt(plain);
    cache[storedName] = {stored, plain};
    Store().SetString(storedName, stored);
}

void LocalDataManager::SetInt(const std::string& key, int value) {
    SaveRoom(key, value);
    WriteRouted(GetKey(key), std::to_string(value));
}

int LocalDataManager::GetInt(const std::string& key) {
    return Remembered(Numbers().ints, key, [&] {
        if (HoldsAny(key, kCommonKey4)) return GetIntAllModel(key, 0);
        auto text = ReadRouted(GetKey(key));
        return text ? ParseInt(*text).value_or(0) : 0;
    });
}

int LocalDataManager::GetInt(const std::string& key, int defaultValue) {
    if (HoldsAny(key, kCommonKey4)) return GetIntAllModel(key, 0);
    return HasKey(key) ? GetInt(key) : defaultValue;
}

void LocalDataManager::SetFloat(const std::string& key, float value) {
    WriteRouted(GetKey(key), FloatText(value));
}

float LocalDataManager::GetFloat(const std::string& key) {
    return Remembered(Numbers().floats, key, [&] {
        auto text = ReadRouted(GetKey(key));
        return text ? ParseFloat(*text).value_or(0.0f) : 0.0f;
    });
}

float LocalDataManager::GetFloat(const std::string& key, float defaultValue) {
    return HasKey(key) ? GetFloat(key) : defaultValue;
}

void LocalDataManager::SetString(const std::string& key, const std::string& value) {
    WriteRouted(GetKey(key), value);
}

std::string LocalDataManager::GetString(const std::string& key) {
    return ReadRouted(GetKey(key)).value_or("");
}

std::string LocalDataManager::GetString(const std::string& key, const std::string& defaultValue) {
    return HasKey(key) ? GetString(key) : defaultValue;
}

int LocalDataManager::GetIntAllModel(const std::string& key, int defaultValue) {
    int best = 0;
    bool any = false;
    for (int slot = 0; slot < kSlots; ++slot) {
        auto text = ReadRouted(std::to_string(slot) + "-" + key);
        if (!text) continue;
        any = true;
        best = std::max(best, ParseInt(*text).value_or(0));
    }
    return any ? best : defaultValue;
}

void LocalDataManager::SaveRoom(const std::string& key, int value) {
    if (key == "Room_N" && value > GetInt("Q_Room_N", 1)) SetInt("Q_Room_N", value);
}

bool LocalDataManager::HasKey(const std::string& key) {
    return Remembered(Numbers().stored, key, [&] { return Store().HasKey(GetKey(key)); });
}

void LocalDataManager::DeleteKey(const std::string& key) {
    std::string name = GetKey(key);
    DecipherCache().erase(name);
    Store().DeleteKey(name);
}

void LocalDataManager::DeleteAll() {
    DecipherCache().clear();
    Store().DeleteAll();
}

void LocalDataManager::Save() { Store().Commit(); }

void LocalDataManager::SetPlain(const std::string& name, const std::string& text) {
    Store().SetString(name, text);
}
std::optional<std::string> LocalDataManager::GetPlain(const std::string& name) {
    return Store().GetString(name);
}

// ---- game modes, ranking round

void LocalDataManager::GetGameDifficulty() {
    if (!Store().HasKey(GameDifficultyKey)) return;
    auto text = ReadRouted(GameDifficultyKey);
    GameDifficultyTop = std::clamp(text ? ParseInt(*text).value_or(0) : 0, 0, 2);
}

void LocalDataManager::SaveGameDifficulty() {
    if (GameDifficultyTop <= 1 && GameDifficulty == GameDifficultyTop) ++GameDifficultyTop;
    GameDifficulty = GameDifficultyTop;
    WriteRouted(GameDifficultyKey, std::to_string(GameDifficultyTop));
}

void LocalDataManager::SetTime(const std::string& serverTime) {
    // Server times look like "2019/11/18 08:30:00"; the dashes of an ISO time are taken as well.
    std::string t = serverTime;
    for (char& c : t)
        if (c == '/') c = '-';
    if (t.size() >= 11 && t[10] == ' ') t[10] = 'T';
    int64_t seconds = pf::device::ParseIsoTime(t);
    if (seconds < 0) return;
    int64_t days = (seconds - kRankBaseDays * 86400) / 86400;  // truncated toward zero
    gRankRound = static_cast<int>(days / 7);
}

int LocalDataManager::GameRankRound() {
    if (gRankRound < 0) gRankRound = 0;
    return gRankRound + 1;
}

bool shell::HasTitleExplains() { return !gTitleExplains.empty(); }

void shell::KeepTitleExplains(std::vector<std::string> explains) {
    gTitleExplains = std::move(explains);
    ClearRouteCaches();
}

// ---- start-up

void LocalDataManager::Migrate(const std::string& version) {
    // Only installs of version 1.0 had the inflated money and gems that this repairs, once.
    auto dot = version.find('.');
    if (dot == std::string::npos) return;
    auto major = ParseInt(version.substr(0, dot));
    auto rest = version.substr(dot + 1);
    auto minor = ParseInt(rest.substr(0, rest.find('.')));
    if (!major || !minor || *major != 1 || *minor != 0) return;
    if (GetInt("checkMoney_", 0) == 1) return;
    int g = GetInt("gem2", 0);
    if (g > 10000)
        g = 1000;
    else if (g >= 2 && g <= 1999)
        g += 1000;
    SetInt("gem2", g);
    std::string text = GetString("final_money2", "0");
    int64_t m = 0;
    std::from_chars(text.data(), text.data() + text.size(), m);
    if (m > 500000000) m = 50000000;
    SetString("final_money2", std::to_string(m));
    SetInt("checkMoney_", 1);
}

void LocalDataManager::Create() {
    Instance = this;
    MendDamagedKeys();
    GetGameDifficulty();
    Migrate(settings::kVersion);
    Repair();
}

void LocalDataManager::Repair() {
    constexpr int kModes = 3, kHouses = 17;
    // Gems are never below zero: a damaged count is repaired before anything reads, shows or ranks it.
    if (GetInt("gem2", 0) < 0) SetInt("gem2", 0);
    // A house beyond the seventeen has no rooms and no furniture to rest on: such a life goes back to the
    // first house. 0 stays, as it means none was rented yet.
    const int own = GameDifficulty;
    for (int mode = 0; mode < kModes; ++mode) {
        GameDifficulty = mode;
        const int house = GetInt("Room_N", 0);
        if (house < 0 || house > kHouses) SetInt("Room_N", 1);
    }
    GameDifficulty = own;
}

namespace {
const pf::Register<LocalDataManager> reg("LocalDataManager");
}
