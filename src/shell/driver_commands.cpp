// The driver's commands that speak the game's language: the save's keys through LocalDataManager, the game
// modes, the player record, and `play N` (boot, choose mode N, go in, close the announcements).
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/app.h"
#include "platform/driver/driver.h"
#include "platform/scene/world.h"
#include "shell/local_data_manager.h"

namespace {

using nlohmann::json;
using pf::Driver;

constexpr double kModeButtonsReady = 1.2;  // the title enables its buttons after a second
constexpr double kTitleLeaves = 2.2;       // and leaves two seconds after a choice
constexpr double kNewsSettles = 0.6;       // the shop's news leaves at once when a screen covers it

// -1: the game's own mode; otherwise the slot that `set` and `get` use.
int gSlot = -1;

// Runs `fn` with the save routed to the chosen slot, leaving the game's own mode as it was.
template <class F>
auto InSlot(F fn) {
    const int own = LocalDataManager::GameDifficulty;
    if (gSlot >= 0) LocalDataManager::GameDifficulty = gSlot;
    auto result = fn();
    LocalDataManager::GameDifficulty = own;
    return result;
}

bool ParseMode(const std::string& text, int& mode) {
    auto v = LocalDataManager::ParseInt(text);
    if (!v || *v < 0 || *v > 2) return false;
    mode = *v;
    return true;
}

std::string Set(Driver&, const Driver::Args& a, json&) {
    if (a.size() < 4) return "set int|float|string KEY VALUE";
    const std::string& type = a[1];
    const std::string& key = a[2];
    std::string value = a[3];
    for (size_t i = 4; i < a.size(); ++i) value += " " + a[i];
    std::string error = InSlot([&]() -> std::string {
        if (type == "int") {
            auto v = LocalDataManager::ParseInt(value);
            if (!v) return "not an int: " + value;
            LocalDataManager::SetInt(key, *v);
        } else if (type == "float") {
            auto v = LocalDataManager::ParseFloat(value);
            if (!v) return "not a float: " + value;
            LocalDataManager::SetFloat(key, *v);
        } else if (type == "string") {
            LocalDataManager::SetString(key, value);
        } else {
            return "set int|float|string KEY VALUE";
        }
        return {};
    });
    if (error.empty()) LocalDataManager::Save();
    return error;
}

std::string Get(Driver&, const Driver::Args& a, json& reply) {
    if (a.size() != 3) return "get int|float|string KEY";
    const std::string& type = a[1];
    const std::string& key = a[2];
    return InSlot([&]() -> std::string {
        if (type == "int")
            reply["value"] = LocalDataManager::GetInt(key);
        else if (type == "float")
            reply["value"] = LocalDataManager::GetFloat(key);
        else if (type == "string")
            reply["value"] = LocalDataManager::GetString(key);
        else
            return "get int|float|string KEY";
        return {};
    });
}

// `expect int|float|string KEY VALUE`: the saved value, read as `get` reads it, is VALUE.
std::string ExpectSaved(Driver& d, const Driver::Args& a, json&) {
    if (a.size() < 4) return "expect int|float|string KEY VALUE";
    std::string value = a[3];
    for (size_t i = 4; i < a.size(); ++i) value += " " + a[i];
    json got;
    std::string error = Get(d, {"get", a[1], a[2]}, got);
    if (!error.empty()) return error;
    const json& saved = got["value"];
    bool same = false;
    if (a[1] == "string") {
        same = saved.get<std::string>() == value;
    } else if (auto number = LocalDataManager::ParseFloat(value)) {
        same = saved.get<double>() == static_cast<double>(a[1] == "int" ? std::round(*number) : *number);
    }
    return same ? "" : a[2] + " is " + (saved.is_string() ? saved.get<std::string>() : saved.dump());
}

std::string Mode(Driver&, const Driver::Args& a, json&) {
    if (a.size() != 2) return "mode N|game";
    if (a[1] == "game") {
        gSlot = -1;
        return {};
    }
    int m;
    if (!ParseMode(a[1], m)) return "mode is 0, 1, 2 or game";
    gSlot = m;
    return {};
}

std::string Unlock(Driver&, const Driver::Args& a, json&) {
    int m;
    if (a.size() != 2 || !ParseMode(a[1], m)) return "unlock 0|1|2";
    // Stored exactly as the graduation stores it, enciphered under the bare name, but without the
    // graduation's raise: that one happens only while the mode in play is the top, so no mode is in play
    // here.
    const int own = LocalDataManager::GameDifficulty;
    LocalDataManager::GameDifficultyTop = m;
    LocalDataManager::GameDifficulty = -1;
    LocalDataManager::SaveGameDifficulty();
    LocalDataManager::GameDifficulty = own;
    LocalDataManager::Save();
    return {};
}

std::string Record(Driver&, const Driver::Args& a, json&) {
    if (a.size() < 3) return "record user JSON";
    std::string text = a[2];
    for (size_t i = 3; i < a.size(); ++i) text += " " + a[i];
    auto value = json::parse(text, nullptr, false);
    if (value.is_discarded() || !value.is_object()) return "not a JSON object";
    LocalDataManager::SetPlain("PlayerInfo." + a[1], value.dump());
    LocalDataManager::Save();
    return {};
}

std::string Play(Driver& d, const Driver::Args& a, json& reply) {
    int m;
    if (a.size() != 2 || !ParseMode(a[1], m)) return "play 0|1|2";
    if (!d.app().booted()) {
        json r = d.Execute("boot");
        if (!r["ok"].get<bool>()) return r["error"];
    }
    // Through the logos to the title, then a real tap on the mode's button.
    for (int i = 0; i < 20 && d.app().world().sceneName() != "Start"; ++i) d.Wait(0.5);
    if (d.app().world().sceneName() != "Start") return "the title did not come";
    d.Wait(kModeButtonsReady);
    json r = d.Execute("press StartScene::ToStartScene " + std::to_string(m));
    if (!r["ok"].get<bool>()) return r["error"];
    d.Wait(kTitleLeaves);
    // The announcements and the shop's news open by themselves on the way in; a journey starts at home.
    // The news waits for the announcements, then leaves by itself if a screen of the visit covers it.
    for (auto [window, close] : {std::pair{"notice(Clone)", "press NoticeMgr::Close"},
                                 {"eventPopup(Clone)", "press EventPopup::CloseEventWindow"}}) {
        d.Wait(kNewsSettles);
        if (!d.app().world().Find(window)) continue;
        json closed = d.Execute(close);
        if (!closed["ok"].get<bool>()) return closed["error"];
    }
    reply["scene"] = d.app().world().sceneName();
    return {};
}

// `expect no-button Class::Handler [ARG]`: no button that a tap could reach now runs this handler, so a
// locked choice is shown to be locked.
std::string ExpectNoButton(Driver& d, const Driver::Args& a, json&) {
    if (a.size() < 3) return "expect no-button Class::Handler [ARG]";
    std::string wanted = a[2];
    for (size_t i = 3; i < a.size(); ++i) wanted += " " + a[i];
    json screen = d.Screen();  // kept whole: a loop over a part of a temporary would read freed memory
    for (const auto& button : screen["buttons"])
        for (const auto& handler : button["handlers"])
            if (handler.get<std::string>() == wanted)
                return button["name"].get<std::string>() + " runs " + wanted;
    return {};
}

const bool kRegistered = [] {
    Driver::AddCommand("set", Set);
    Driver::AddCommand("get", Get);
    Driver::AddCommand("mode", Mode);
    Driver::AddCommand("unlock", Unlock);
    Driver::AddCommand("record", Record);
    Driver::AddCommand("play", Play);
    for (const char* type : {"int", "float", "string"})
        Driver::AddCommand(std::string("expect ") + type, ExpectSaved);
    Driver::AddCommand("expect no-button", ExpectNoButton);
    return true;
}();

}  // namespace
