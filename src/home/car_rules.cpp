/*
 * Works out parking, time savings and rentals from the save keys at each call, so there is no
 * cache to refresh. Effect and RecordPendingCars work from the flags behind CarCont::CarFlag
 * instead, and a flagged car counts as owned only once RecordPendingCars has written its key. A
 * rental runs from StartRent through RentElapsed to CollectRent, with the rent key deciding
 * whether it is open.
 */
#include "home/car_rules.h"

#include <algorithm>
#include <cstdio>

#include "home/cars.h"
#include "life/bar_cont.h"
#include "platform/device.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"

using L = LocalDataManager;

namespace cars {

namespace {

constexpr double kSecondsPerMinute = 60;
constexpr float kPercent = 100;

const ItemMenu* ItemRow(int car) {
    return TxtManager::Instance ? TxtManager::Instance->GetItemByType(kCarItemKind, car) : nullptr;
}

// Row ids are offset by the first car row: car 12 is row 4012.
const CarMenu* CarRow(int car) {
    return TxtManager::Instance ? TxtManager::Instance->GetCarById(kFirstCarRow + car) : nullptr;
}

int ParsedOrZero(const std::string& text) { return L::ParseInt(text).value_or(0); }

bool InRange(int car) { return car >= 0 && car < kCars; }

}  // namespace

// These strings are the save format; changing one cuts existing saves off from their values.
std::string CarKey(int car) { return "car_park_num" + std::to_string(car); }
std::string StallKey(int stall) { return "car_stallBuy" + std::to_string(stall); }
std::string RentKey(int car) { return "carRentOut" + std::to_string(car); }
std::string RentTimeKey(int car) { return "carRentOutTime" + std::to_string(car); }

bool Owned(int car) { return L::GetInt(CarKey(car), 0) == 1; }
bool StallBought(int stall) { return L::GetInt(StallKey(stall), 0) == 1; }

int CarsOwned() {
    int n = 0;
    for (int car = 0; car < kCars; ++car) n += Owned(car);
    return n;
}

int StallsBought() {
    int n = 0;
    for (int stall = 0; stall < kStalls; ++stall) n += StallBought(stall);
    return n;
}

// Strictly fewer: with 3 cars and 3 stalls there is no room.
bool StallFree() { return CarsOwned() < StallsBought(); }

int StallOnSale() {
    int next = 0;
    // Gaps are not offered: with stalls 0, 1 and 4 bought the result is 5, not 2.
    for (int stall = 0; stall < kStalls; ++stall)
        if (StallBought(stall)) next = stall + 1;
    return next;
}

// Not the same set as kSharedCars: 14 is only here, 19 only there.
bool GemCar(int car) { return car == 12 || car == 13 || car == 14 || car == 16; }

// Both numbers only move forward, so no car is placed twice. With stalls 0, 2 and 3 bought and
// cars 5 and 12 owned, the pairs are (0, 5) and (2, 12), and stall 3 stays empty.
std::vector<std::pair<int, int>> Layout() {
    std::vector<std::pair<int, int>> placed;
    int next = 0;
    for (int stall = 0; stall < kStalls && next < kCars; ++stall) {
        if (!StallBought(stall)) continue;
        int car = next;
        while (car < kCars && !Owned(car)) ++car;
        if (car == kCars) break;  // no owned car left: the later stalls stay empty
        placed.emplace_back(stall, car);
        next = car + 1;
    }
    return placed;
}

// Expects the current Layout(). It opens stalls without tying them to cars, so the layout must be
// worked out again afterwards. With cars 12 and 16 unparked and stalls 0, 1 and 3 bought, stalls 2
// and 4 are given and 2 is returned.
int GiveSharedCarsStalls(const std::vector<std::pair<int, int>>& layout) {
    int queued = 0;
    for (int car : kSharedCars) {
        bool parked = std::any_of(layout.begin(), layout.end(), [car](auto& p) { return p.second == car; });
        if (Owned(car) && !parked) ++queued;
    }
    int given = 0;
    for (int stall = 0; stall < kStalls && given < queued; ++stall) {
        if (StallBought(stall)) continue;
        L::SetInt(StallKey(stall), 1);
        ++given;
    }
    return given;
}

float Share(int car, int mode) {
    const ItemMenu* row = InRange(car) ? ItemRow(car) : nullptr;
    if (!row) return 0;
    const std::string* columns[] = {&row->percent_mode_1, &row->percent_mode_2, &row->percent_mode_3};
    if (mode < 0 || mode > 2) return 0;
    return L::ParseFloat(*columns[mode]).value_or(0);
}

// Entries of unflagged cars are not reset, yet the total adds all 20, so a caller's array must
// hold 0 there. Shares of 0.02 and 0.03 with the second car in use give 0.02 + 0.03 + 0.03 = 0.08.
float Effect(int mode, bool switchedOff, int carInUse, float* shares) {
    float own[kCars] = {};
    if (!shares) shares = own;
    for (int car = 0; car < kCars; ++car)
        if (*CarCont::CarFlag(car) == 1) {
            shares[car] = Share(car, mode);
            L::SetInt("CarEnding", 1);
        }
    // Comes after the first loop, so the shares and "CarEnding" are written even with the effect
    // switched off.
    if (switchedOff) return 0;
    float total = 0;
    for (int car = 0; car < kCars; ++car) total += shares[car];
    if (InRange(carInUse)) total += shares[carInUse];
    return total;
}

std::string EffectText(float effect, bool switchedOff) {
    return switchedOff ? "No effect" : StringExtensions::Format("{0}%", effect * kPercent);
}

int CarInUse() {
    int car = L::GetInt("UesCarIndex", kNoCar);
    return InRange(car) ? car : kNoCar;
}

// A number outside the range is stored as kNoCar, which also makes this the way to clear the
// choice.
void SetCarInUse(int car) { L::SetInt("UesCarIndex", InRange(car) ? car : kNoCar); }

// The list includes cars owned before, since LoadFlags raises their flags too. The flags stay at
// 1, and a repeat only rewrites the same keys.
std::vector<int> RecordPendingCars() {
    std::vector<int> recorded;
    for (int car = 0; car < kCars; ++car)
        if (*CarCont::CarFlag(car) == 1) {
            L::SetInt(CarKey(car), 1);
            recorded.push_back(car);
        }
    return recorded;
}

bool RentedOut(int car) { return L::GetInt(RentKey(car), 0) == 1; }

bool StartRent(int car) {
    // Refusing a car already out keeps a second call from resetting its start time.
    if (!InRange(car) || RentedOut(car)) return false;
    L::SetInt(RentKey(car), 1);
    L::SetString(RentTimeKey(car), pf::device::FormatIsoTime(pf::device::Now()));
    return true;
}

int64_t RentStart(int car) {
    const int64_t start = pf::device::ParseIsoTime(L::GetString(RentTimeKey(car), ""));
    if (start >= 0) return start;
    const int64_t now = pf::device::Now();
    L::SetString(RentTimeKey(car), pf::device::FormatIsoTime(now));
    return now;
}

double RentElapsed(int car) {
    // Device time is in seconds: 195 seconds give 3.25 minutes.
    return static_cast<double>(pf::device::Now() - RentStart(car)) / kSecondsPerMinute;
}

std::string RentElapsedText(double minutes) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.2f", minutes);
    return std::string("已出租") + digits + "分钟";
}

// Does not look at the elapsed time; comparing it with kRentMinutes is up to the caller.
bool CollectRent(int car, int gold) {
    // A second tap on the same collect button finds the flag already cleared and pays nothing.
    if (!RentedOut(car)) return false;
    L::SetInt(RentKey(car), 0);
    Wallet::SaveMoney(Wallet::LoadMoney() + gold);
    BarCont::st = BarCont::st - kRentTimePoints;
    // Saved at once so that the stored time points match the ones in memory.
    L::SetFloat("st", BarCont::st);
    return true;
}

// A result of 0 may also mean a missing row or unreadable text, so it does not prove that the car
// is free.
int CarPrice(int car) {
    const CarMenu* row = InRange(car) ? CarRow(car) : nullptr;
    return row ? ParsedOrZero(row->money) : 0;
}

int CarRentIncome(int car) {
    const CarMenu* row = InRange(car) ? CarRow(car) : nullptr;
    return row ? ParsedOrZero(row->rented) : 0;
}

}  // namespace cars
