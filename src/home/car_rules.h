// The rules of owning cars that the home scene and the car dealer share, all read from and written to the
// save store: ownership, the parking stalls, each car's share of the furniture time it saves, and rentals.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace cars {

constexpr int kCars = 20;
constexpr int kStalls = 20;
constexpr int kNoCar = -1;
// A rental lasts this many minutes of device time and costs one time point when collected.
constexpr float kRentMinutes = 10;
constexpr int kRentTimePoints = 1;
// The item-table kind of cars (rows 4000 + car) and the first car-table row.
constexpr int kCarItemKind = 3;
constexpr int kFirstCarRow = 4000;
// The cars that one purchase gives to every game mode, and the one that only a cash-shop pack gives.
constexpr int kSharedCars[] = {12, 13, 16, 19};
constexpr int kPackCar = 19;

// Save keys.
std::string CarKey(int car);       // "car_park_num<car>"
std::string StallKey(int stall);   // "car_stallBuy<stall>"
std::string RentKey(int car);      // "carRentOut<car>"
std::string RentTimeKey(int car);  // "carRentOutTime<car>"

bool Owned(int car);
bool StallBought(int stall);
// Counts, always from the save keys (never from the pending flags of a car button).
int CarsOwned();
int StallsBought();
// A car may be bought while fewer cars are owned than stalls bought.
bool StallFree();
// The stall on sale: one more than the highest bought stall, 0 when none; kStalls when all are bought.
int StallOnSale();
bool GemCar(int car);

// Bought stalls in stall order take the owned cars in car order; a car left without a stall is not parked.
// Pairs of (stall, car).
std::vector<std::pair<int, int>> Layout();
// The shared cars owned but not parked get the lowest unbought stalls free of charge; returns how many were
// given.
int GiveSharedCarsStalls(const std::vector<std::pair<int, int>>& layout);

// A car's share of a furniture use's time cost for a game mode (0 outside modes 0 to 2 or without a row).
float Share(int car, int mode);
// The shares of the flagged cars, the car in use counted twice; 0 while the effect is switched off. Each
// flagged car's share is also written to `shares` (20 entries) when given, whatever the setting.
float Effect(int mode, bool switchedOff, int carInUse, float* shares = nullptr);
// "{0}%" of the effect, or "No effect" when switched off.
std::string EffectText(float effect, bool switchedOff);

// The car in use ("UesCarIndex"), kNoCar when none or when the saved value is no car.
int CarInUse();
void SetCarInUse(int car);

// Writes ownership for every car whose pending flag is 1; returns those cars.
std::vector<int> RecordPendingCars();

bool RentedOut(int car);
// Starts a rental at the current device time; false when the car is already rented out.
bool StartRent(int car);
// When the rental began. A start that does not parse is set to now and saved: the rental begins again, so a
// damaged save never pays the rent before its ten minutes.
int64_t RentStart(int car);
// Minutes since the rental began (negative when the clock went back).
double RentElapsed(int car);
// "已出租3.25分钟"
std::string RentElapsedText(double minutes);
// Pays the rent, spends the time point and frees the car; false when the car was not rented out.
bool CollectRent(int car, int gold);

// The price and rent income of car-table row 4000 + car; 0 when the row is missing or does not parse.
int CarPrice(int car);
int CarRentIncome(int car);

}  // namespace cars
