#include "shell/wallet.h"

#include <algorithm>
#include <charconv>

#include "platform/scene/world.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"

SafeLong WalletStatics::money = 0;
std::string WalletStatics::money_Text;
WalletStatics::GemSlot WalletStatics::gem;

namespace Wallet {
namespace {
// a + b within [low, high], for any a and b of the type.
template <typename N>
N Bounded(N a, N b, N low, N high) {
    N sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? high : low;
    return std::clamp(sum, low, high);
}
}  // namespace

int64_t LoadMoney() {
    std::string text = LocalDataManager::GetString("final_money2");
    int64_t value = 0;
    if (!text.empty()) {
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || p != text.data() + text.size()) value = 0;
    }
    value = std::min(value, kMoneyLimit);
    WalletStatics::money = value;
    WalletStatics::money_Text = std::to_string(value);
    return value;
}

int LoadGems() {
    WalletStatics::gem = std::min(LocalDataManager::GetInt("gem2"), kGemLimit);
    return WalletStatics::gem;
}

void SaveMoney(int64_t amount) {
    amount = std::min(amount, kMoneyLimit);
    WalletStatics::money = amount;
    WalletStatics::money_Text = std::to_string(amount);
    LocalDataManager::SetString("final_money2", WalletStatics::money_Text);
}

void SaveGems(int amount) {
    WalletStatics::gem = std::min(amount, kGemLimit);
    LocalDataManager::SetInt("gem2", WalletStatics::gem);
    WalletStatics::gem = LocalDataManager::GetInt("gem2");
}

void AddMoney(int64_t amount) {
    SaveMoney(Bounded(LoadMoney(), amount, INT64_MIN, kMoneyLimit));
    Refresh();
}

void AddGems(int amount) {
    SaveGems(Bounded(LoadGems(), amount, 0, kGemLimit));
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

// Every wallet on screen shows a change at once: the home's and the activity's (on "vek"), and the shop's,
// which a gain that lands while the shop is open (the tour's present, when the tour is skipped there) must
// not miss.
std::vector<std::function<void(pf::World&)>>& Displays() {
    static std::vector<std::function<void(pf::World&)>> displays;
    return displays;
}

void Refresh() {
    pf::World* world = pf::World::Current();
    if (!world) return;
    for (const auto& refresh : Displays()) refresh(*world);
    pf::Object* vek = world->Find("vek");
    if (!vek) return;
    for (auto& c : vek->components())
        if (c->CallHandler("Change")) return;
}

std::string MoneyText(int64_t amount) { return StringExtensions::Format("{0:n0}G", amount); }

}  // namespace Wallet
