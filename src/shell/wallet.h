// The wallet: money (guarded 64-bit, saved as decimal text under "final_money2", per game mode) and gems
// (guarded 32-bit, never below 0, "gem2", shared by all modes). Every earner and spender goes through Wallet,
// which reloads from the save, checks, stores, writes and refreshes the home display.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/safe_numbers.h"

namespace pf {
class World;
}

// The balances the wallet shows, kept as statics that the shop scene's controller also carries under its own
// name (WalletStatics::money): the money as a guarded number and as its text, and the gems, never below 0.
struct WalletStatics {
    static SafeLong money;
    static std::string money_Text;
    class GemSlot {
      public:
        GemSlot& operator=(int value) {
            value_ = value;
            if (static_cast<int>(value_) < 0) value_ = 0;
            return *this;
        }
        operator int() const { return value_; }

      private:
        SafeInteger value_;
    };
    static GemSlot gem;
};

namespace Wallet {

// The most the wallet holds. Both lie far below their types' limits, so that a balance at its limit plus any
// price or reward of the game still fits the type; a sum beyond is cut back to the limit.
inline constexpr int64_t kMoneyLimit = 999'999'999'999'999;
inline constexpr int kGemLimit = 999'999'999;
// The pocket money a new life starts with.
inline constexpr int64_t kNewLifeMoney = 30'000;

// The money as saved: a missing, empty or unparsable text is 0, more than the limit is the limit. Also sets
// money and money_Text.
int64_t LoadMoney();
// The gems as saved, within 0 and the limit.
int LoadGems();
// Writes the money (decimal text, at most the limit) and keeps the statics in step.
void SaveMoney(int64_t amount);
void SaveGems(int amount);
// Adds (or with a negative amount takes) money or gems, saved at once and shown on the home screen. The sum
// stops at the limit (and gems at 0) instead of overflowing.
void AddMoney(int64_t amount);
void AddGems(int amount);
// Pays when the saved balance covers the price; false (and nothing changes) otherwise.
bool PayMoney(int64_t price);
bool PayGems(int price);
// Refreshes every wallet display of the scene: the home's or the activity's ("vek") and those registered.
void Refresh();
// Screens above the wallet register how they show a change here (the town's shops do), so that the wallet
// need not know them.
std::vector<std::function<void(pf::World&)>>& Displays();

// "1,234,567G"
std::string MoneyText(int64_t amount);

}  // namespace Wallet
