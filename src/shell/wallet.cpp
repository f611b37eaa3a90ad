#include "shell/wallet.h"

#include <charconv>

#include "platform/scene/world.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"

SafeLong scene_controll::money = 0;
std::string scene_controll::money_Text;
scene_controll::GemSlot scene_controll::gem;

namespace Wallet {

int64_t LoadMoney() {
    std::string text = LocalDataManager::GetString("final_money2");
    int64_t value = 0;
    if (!text.empty()) {
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || p != text.data() + text.size()) value = 0;
    }
    scene_controll::money = value;
    scene_controll::money_Text = std::to_string(value);
    return value;
}

int LoadGems() {
    scene_controll::gem = LocalDataManager::GetInt("gem2");
    return scene_controll::gem;
}

void SaveMoney(int64_t amount) {
    scene_controll::money = amount;
    scene_controll::money_Text = std::to_string(amount);
    LocalDataManager::SetString("final_money2", scene_controll::money_Text);
}

void SaveGems(int amount) {
    scene_controll::gem = amount;
    LocalDataManager::SetInt("gem2", scene_controll::gem);
    scene_controll::gem = LocalDataManager::GetInt("gem2");
}

void AddMoney(int64_t amount) {
    SaveMoney(LoadMoney() + amount);
    Refresh();
}

void AddGems(int amount) {
    SaveGems(LoadGems() + amount);
    Refresh();
}

bool PayMoney(int64_t price) {
    int64_t balance = LoadMoney();
    if (balance < price) return false;
    SaveMoney(balance - price);
    Refresh();
    return true;
}

bool PayGems(int price) {
    int balance = LoadGems();
    if (balance < price) return false;
    SaveGems(balance - price);
    Refresh();
    return true;
}

void Refresh() {
    pf::World* world = pf::World::Current();
    pf::Object* vek = world ? world->Find("vek") : nullptr;
    if (!vek) return;
    for (auto& c : vek->components())
        if (c->CallHandler("Change")) return;
}

std::string MoneyText(int64_t amount) { return StringExtensions::Format("{0:n0}G", amount); }

}  // namespace Wallet
