// NetWorkControl's timer-hub half: the one-second tick, the ten-second stat decay, play time, the hourly
// ranking upload, the named countdowns and the three free boosts built on them.
#include <algorithm>
#include <charconv>
#include <ctime>

#include "online/free_boosts.h"
#include "online/network_control.h"
#include "platform/device.h"
#include "platform/faults.h"
#include "platform/scene/world.h"
#include "shell/local_data_manager.h"

using L = LocalDataManager;

namespace {

constexpr double kTickSeconds = 1;
constexpr double kHourSeconds = 3600;
// The first upload falls at one minute past the next full hour.
constexpr int kFirstUploadAt = 3660;
constexpr int kStepTicks = 10;
constexpr float kDecayMode1 = -0.02f;
constexpr float kDecayMode2 = -0.05f;
constexpr const char* kStats[] = {"hp", "mp", "int", "happy"};
constexpr int64_t kPlayTimeStop = 1900;
// A countdown's Second runs from 60 down to 1 and reads 0 only at its end, so a length of 30
// minutes is written as 29 minutes and 60 seconds: 29 * 60 + 60 = 1800 ticks.
constexpr int kFullMinute = 60;
constexpr int kCooldownMinutes = 29;
constexpr int kGemCooldownMinutes = 9;
constexpr int kEffectMinutes = 19;
constexpr int kUploadFromGrade = 2;
constexpr const char* kFreeMark = "free";
constexpr int64_t kEightHours = int64_t{8} * 3600;  // the epoch of GetTimeStamp is 08:00

// The key names a position in timeOrder_, not a particular countdown; the countdown's own name is
// inside the saved JSON.
std::string ItemKey(size_t i) { return "timeItem_" + std::to_string(i); }

// A whole decimal 64-bit number, or nothing.
std::optional<int64_t> ParseInt64(const std::string& text) {
    // from_chars takes a minus sign but no plus sign or leading space. "12a" stops before the end
    // of the text and a number past 64 bits reports an error, so both give nothing.
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

// ---- countdowns

void TimeItem::CutTime() {
    // An ended countdown stays registered until it is removed; this keeps it from counting below
    // zero or calling back again.
    if (Second == 0) return;
    if (--Second == 0) {
        // From 1 minute 60 seconds, the 60th cut gives 0 and 60, and the 120th gives 0 and 0 with
        // End set. The callback therefore sees 0, 0 just once.
        if (Minute < 1) {
            End = true;
        } else {
            --Minute;
            Second = kFullMinute;
        }
    }
    // Saved before the callback runs, because the callback may remove this countdown and delete
    // the key; writing afterwards would bring the key back.
    L::SetString(TimeKey, std::to_string(Minute) + "-" + std::to_string(Second));
    if (call) call(Minute, Second);
}

// The callback cannot be saved. After a load LoadFreeItem gives the free boosts theirs again, and
// other countdowns get one through AddTime.
void to_json(nlohmann::ordered_json& j, const TimeItem& t) {
    j = nlohmann::ordered_json{
        {"TimeKey", t.TimeKey}, {"Minute", t.Minute}, {"Second", t.Second}, {"End", t.End}};
}

// A missing or mistyped member throws, which LoadTimeItem catches to drop that countdown.
void from_json(const nlohmann::json& j, TimeItem& t) {
    j.at("TimeKey").get_to(t.TimeKey);
    j.at("Minute").get_to(t.Minute);
    j.at("Second").get_to(t.Second);
    j.at("End").get_to(t.End);
}

// One free boost: its cooldown, its effect (none for the gems) and the display callback it feeds.
struct NetWorkControl::FreeBoost {
    const std::string& cooldownKey;
    int cooldownMinutes;
    // Null, together with flagKey and flag, for a boost that has no lasting effect; code that uses
    // them tests for null first.
    const std::string* effectKey;
    const std::string* flagKey;
    int* flag;  // the static that follows the saved flag, for readers that keep no save at hand
    // A pointer to the member rather than the callback itself, so a display set or cleared later
    // is seen by handlers already made.
    TimeCallback NetWorkControl::*display;
};

namespace {
using N = NetWorkControl;

// A free boost's flag is saved and mirrored in its static, always together.
void SetBoostFlag(const N::FreeBoost& boost, int value) {
    L::SetInt(*boost.flagKey, value);
    *boost.flag = value;
}
}  // namespace

static const N::FreeBoost kAlba{N::key_freed_alba_btn,           kCooldownMinutes,
                                &N::key_freed_alba_time,         &N::key_freebuff_alba,
                                &TimeBuffStatics::FreeBuff_Alba, &N::_free_alba_call};
static const N::FreeBoost kBuffer{N::key_freed_buffer_btn,          kCooldownMinutes,
                                  &N::key_freed_buffer_time,        &N::key_freebuff_buffer,
                                  &TimeBuffStatics::FreeBuff_Speed, &N::_free_buffer_call};
static const N::FreeBoost kGem{N::key_freed_gem_btn, kGemCooldownMinutes, nullptr, nullptr, nullptr,
                               &N::_free_gem_call};
static const N::FreeBoost* const kBoosts[] = {&kAlba, &kBuffer, &kGem};

// The returned id is the only handle for RemovePerSecond. Ids count upward and are not reused.
int NetWorkControl::AddPerSecond(Action action) {
    PerSecondEvent.push_back({nextSubscriber_, std::move(action)});
    return nextSubscriber_++;
}

void NetWorkControl::RemovePerSecond(int id) {
    std::erase_if(PerSecondEvent, [id](const Subscriber& s) { return s.id == id; });
}

// timeDic, timeSubscriber_ and timeOrder_ hold the same keys, and this method and ForgetTime are
// where they change together. The key is copied first because item is moved from below.
void NetWorkControl::RegisterTime(std::shared_ptr<TimeItem> item) {
    const std::string key = item->TimeKey;
    if (timeDic.count(key)) ForgetTime(key);  // a replaced countdown stops ticking
    timeSubscriber_[key] = AddPerSecond([item] { item->CutTime(); });
    timeDic[key] = std::move(item);
    timeOrder_.push_back(key);
}

// Touches memory only; RemoveTime also deletes the saved value and rewrites the list.
void NetWorkControl::ForgetTime(const std::string& key) {
    if (auto it = timeSubscriber_.find(key); it != timeSubscriber_.end()) {
        RemovePerSecond(it->second);
        timeSubscriber_.erase(it);
    }
    timeDic.erase(key);
    std::erase(timeOrder_, key);
}

// For a key already known only the callback is replaced: m and s are ignored, the countdown goes
// on from where it is, and the result says whether it has ended. To restart one, remove it first.
bool NetWorkControl::AddTime(const std::string& key, int m, int s, TimeCallback call) {
    if (auto it = timeDic.find(key); it != timeDic.end()) {
        it->second->call = std::move(call);
        return it->second->End;
    }
    RegisterTime(std::make_shared<TimeItem>(TimeItem{key, m, s, false, std::move(call)}));
    SaveTimeItem();
    return false;
}

void NetWorkControl::RemoveTime(const std::string& key) {
    if (!HaveTime(key)) return;
    L::DeleteKey(key);
    ForgetTime(key);
    SaveTimeItem();
}

// The countdown itself keeps running and being saved, just without telling anyone.
void NetWorkControl::RemoveTimeCall(const std::string& key) {
    if (auto it = timeDic.find(key); it != timeDic.end()) it->second->call = nullptr;
}

bool NetWorkControl::HaveTime(const std::string& key) const { return timeDic.count(key) > 0; }

// The pointer is good only until the countdown is removed or replaced.
const TimeItem* NetWorkControl::FindTime(const std::string& key) const {
    auto it = timeDic.find(key);
    return it == timeDic.end() ? nullptr : it->second.get();
}

// Spares every key with "free" anywhere in it. The others are gathered first because RemoveTime
// erases from timeOrder_, which must not happen while it is being walked.
void NetWorkControl::DeleAllTimeItem() {
    std::vector<std::string> doomed;
    for (const auto& key : timeOrder_)
        if (key.find(kFreeMark) == std::string::npos) doomed.push_back(key);
    for (const auto& key : doomed) RemoveTime(key);
}

void NetWorkControl::SaveTimeItem() {
    // Before the load, the save still holds the last run's countdowns; writing now would lose them.
    if (!_isLoadTimeItem) return;
    // Slots are numbered afresh on each save. When three countdowns become two, the old timeItem_2
    // stays in the save but is not read, since the count is then 2.
    for (size_t i = 0; i < timeOrder_.size(); ++i)
        L::SetString(ItemKey(i), nlohmann::ordered_json(*timeDic.at(timeOrder_[i])).dump());
    L::SetInt(_timeItemCount, static_cast<int>(timeOrder_.size()));
}

void NetWorkControl::LoadTimeItem() {
    // Once a run: a later load would bring back countdowns older than the live ones.
    if (_isLoadTimeItem) return;
    int count = std::max(0, L::GetInt(_timeItemCount, 0));
    for (int i = 0; i < count; ++i) {
        // Broken text gives a discarded value, and converting that throws below, so bad JSON and a
        // bad record end in the same catch.
        auto j = nlohmann::json::parse(L::GetString(ItemKey(i)), nullptr, false);
        auto item = std::make_shared<TimeItem>();
        try {
            *item = j.get<TimeItem>();
        } catch (const std::exception&) {
            item->TimeKey.clear();
        }
        if (item->TimeKey.empty()) {
            pf::Log("a saved countdown is unreadable and is dropped: " + ItemKey(i));
            continue;
        }
        // A saved countdown replaces one added under the same key before the load.
        RegisterTime(std::move(item));
    }
    // Needs all saved countdowns registered, as it looks them up in timeDic.
    LoadFreeItem();
    // Must be set before the save, which does nothing until then. That save closes gaps: if slot 1
    // of three was dropped, the third countdown moves to slot 1 and the count becomes 2.
    _isLoadTimeItem = true;
    SaveTimeItem();
}

// ---- free boosts

TimeCallback NetWorkControl::FreeHandler(const std::string& key) {
    for (const FreeBoost* b : kBoosts) {
        if (key == b->cooldownKey) {
            auto display = b->display;
            // Looks the display up at each tick, so it may be changed or cleared while the
            // cooldown runs.
            return [this, display](int m, int s) {
                if (this->*display) (this->*display)(m, s);
            };
        }
        if (b->effectKey && key == *b->effectKey) {
            return [this, b](int m, int s) {
                // Only the final call carries 0, 0; until then the effect simply runs. Removing
                // the countdown from inside its own callback works because Tick's copy of the
                // subscribers still holds the item.
                if (m != 0 || s != 0) return;
                SetBoostFlag(*b, 0);
                RemoveTime(*b->effectKey);
            };
        }
    }
    return nullptr;
}

void NetWorkControl::LoadFreeItem() {
    for (const FreeBoost* b : kBoosts) {
        // Loaded countdowns have no callback, and without this an effect would end with its flag
        // still on. The effect key is null for the gems.
        for (const std::string* key : {&b->cooldownKey, b->effectKey})
            if (key && HaveTime(*key)) timeDic.at(*key)->call = FreeHandler(*key);
        // A flag left on with no effect running (a save from a game that was killed) would last for ever.
        if (!b->flagKey) continue;
        if (!HaveTime(*b->effectKey) && L::GetInt(*b->flagKey, 0) != 0) L::SetInt(*b->flagKey, 0);
        *b->flag = L::GetInt(*b->flagKey, 0);
    }
}

// Type 1 starts the boost, type 0 asks whether it is ready, and any other type only sets the
// display. The display is replaced in every case, so passing an empty callback clears it.
bool NetWorkControl::FreeBoostCall(const FreeBoost& boost, int type, TimeCallback call) {
    this->*boost.display = std::move(call);
    if (type == 1) {
        // An ended cooldown is still registered and would not start again here, so it has to be
        // taken away first with the matching RemoveFree...BtnCall.
        AddTime(boost.cooldownKey, boost.cooldownMinutes, kFullMinute, FreeHandler(boost.cooldownKey));
        if (boost.effectKey) {
            AddTime(*boost.effectKey, kEffectMinutes, kFullMinute, FreeHandler(*boost.effectKey));
            SetBoostFlag(boost, 1);
        }
        return false;
    }
    if (type == 0) {
        const TimeItem* cooldown = FindTime(boost.cooldownKey);
        // Ready when never started, removed, or run down to its end.
        return !cooldown || cooldown->End;
    }
    return false;
}

bool NetWorkControl::Get_freed_alba_btn(int _type, TimeCallback call) {
    return FreeBoostCall(kAlba, _type, std::move(call));
}
bool NetWorkControl::Get_freed_buffer_btn(int _type, TimeCallback call) {
    return FreeBoostCall(kBuffer, _type, std::move(call));
}
bool NetWorkControl::Get_freed_gem_btn(int _type, TimeCallback call) {
    return FreeBoostCall(kGem, _type, std::move(call));
}
void NetWorkControl::RemoveFreeAlbaBtnCall() { RemoveTime(key_freed_alba_btn); }
void NetWorkControl::RemoveFreeBufferBtnCall() { RemoveTime(key_freed_buffer_btn); }
void NetWorkControl::RemoveFreeGemBtnCall() { RemoveTime(key_freed_gem_btn); }

// Clears the displays only; cooldowns and effects keep counting.
void NetWorkControl::ClearFreeCall() {
    _free_alba_call = nullptr;
    _free_buffer_call = nullptr;
    _free_gem_call = nullptr;
}

// ---- clocks

void NetWorkControl::StartClocks() {
    double now = world().now();
    std::tm local = pf::device::LocalTime();
    nextTick_ = now + kTickSeconds;
    // Started at 10:20:30 this gives 3660 - 1200 - 30 = 2430 seconds, which is 11:01:00.
    nextUpload_ = now + kFirstUploadAt - 60 * local.tm_min - local.tm_sec;
}

void NetWorkControl::RunClocks() {
    double now = world().now();
    if (now >= nextTick_) {
        // Counted from now, not from the missed time, so a frame three seconds late causes one
        // tick, not three. Countdowns therefore measure ticks rather than wall time.
        nextTick_ = now + kTickSeconds;
        Tick();
    }
    if (now >= nextUpload_) {
        nextUpload_ = now + kHourSeconds;
        SaveMoney();
    }
}

void NetWorkControl::Tick() {
    // Subscribers added or removed by this tick (a countdown that ends) count from the next one.
    std::vector<Subscriber> current = PerSecondEvent;
    // Runs on the same tick but outside the subscriber list, so RemovePerSecond cannot stop it.
    Per10S();
    for (auto& s : current) s.action();
    if (!timeDic.empty()) SaveTimeItem();
}

void NetWorkControl::Per10S() {
    if (++_per_10 < kStepTicks) return;
    _per_10 = 0;
    const int mode = L::GameDifficulty;
    const float d = mode == 1 ? kDecayMode1 : mode == 2 ? kDecayMode2 : 0;
    if (d == 0) return;
    float changes[std::size(kStats)];
    for (size_t i = 0; i < std::size(kStats); ++i) {
        float stat = L::GetFloat(kStats[i]);
        // Reports the change that really happens: a stat of 0.03 with a decay of 0.05 reports
        // -0.03 and is saved as 0, not below.
        changes[i] = stat + d > 0 ? d : -stat;
        L::SetFloat(kStats[i], std::max(0.0f, stat + d));
    }
    if (refreshBar) refreshBar(changes[0], changes[1], changes[2], changes[3]);
}

void NetWorkControl::SavePlayTime() {
    // A damaged count starts again from nothing rather than stopping for good.
    int64_t played = ParseInt64(L::GetString("playTime", "0")).value_or(0);
    // Once past the limit the subscriber playTimeId_ is dropped, but this call still saves its own
    // step: 1901 becomes 1902.
    if (played > kPlayTimeStop) RemovePerSecond(playTimeId_);
    L::SetString("playTime", std::to_string(played + 1));
}

// Modes 1 and 2 always upload, mode 0 only from the set grade. The board type is mode * 10 for
// money and one more for gems, so mode 2 uses 20 and 21.
void NetWorkControl::SaveMoney() {
    const int mode = L::GameDifficulty;
    if (!(mode == 1 || mode == 2 || (mode == 0 && L::GetInt("Grade") >= kUploadFromGrade))) return;
    // Money that does not parse is left out, while the gems are still sent.
    if (auto money = ParseInt64(L::GetString("final_money2")))
        SaveGameRank({{"type", std::to_string(mode * 10)}, {"amount", std::to_string(*money)}});
    SaveGameRank({{"type", std::to_string(mode * 10 + 1)}, {"amount", std::to_string(L::GetInt("gem2"))}});
}

// ---- clock functions

std::string NetWorkControl::GetCurTime() { return std::to_string(static_cast<int64_t>(std::time(nullptr))); }

// GetDateTime adds the same eight hours back, so the two must change together: 100000 becomes
// 71200 here and is formatted as 100000 again.
int64_t NetWorkControl::GetTimeStamp() { return pf::device::Now() - kEightHours; }

std::string NetWorkControl::GetDateTime(int64_t timeStamp) {
    return pf::device::FormatIsoTime(timeStamp + kEightHours);
}

void NetWorkControl::TestTime() {
    int64_t stamp = GetTimeStamp();
    pf::Log("utc " + GetCurTime() + ", stamp " + std::to_string(stamp) + ", date " + GetDateTime(stamp));
}
