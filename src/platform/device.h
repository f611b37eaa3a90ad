// The device under the game: wall clock, network state, a stable device id, vibration, links, quitting,
// keeping the screen awake, and random numbers. The driver replaces the clock, network and seed.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace pf::device {

// ---- clock: seconds since 1970 in local time as the game sees it. The real clock unless the driver set one,
//      which then runs on with game time.
int64_t Now();
std::tm LocalTime();
void SetVirtualClock(int64_t secondsSince1970);
void AdvanceVirtualClock(double seconds);
bool virtualClock();
// "2026-03-02T10:00:00" to seconds, or -1.
int64_t ParseIsoTime(const std::string& text);
std::string FormatIsoTime(int64_t secondsSince1970);

// ---- network
bool Online();
void SetOnline(bool online);

// ---- identity: made once and kept in the data folder.
std::string DeviceId();
void SetDataFolder(const std::string& folder);
std::string DataFolder();

// ---- small services
void Vibrate();
int vibrations();
void OpenUrl(const std::string& url);
const std::vector<std::string>& openedUrls();
void KeepScreenOn(bool on);
void RequestQuit();
bool quitRequested();
void SetHeadless(bool headless);
bool headless();

}  // namespace pf::device

namespace pf {

// Random numbers of the game: one generator, seeded at start (the driver seeds 1), so the same taps on the
// same save give the same game. Range(int, int) excludes the top as the engine's did; Range(float, float)
// includes it.
class Random {
  public:
    static void Seed(uint32_t seed);
    static int Range(int lo, int hi);        // lo inclusive, hi exclusive
    static float Range(float lo, float hi);  // both inclusive
    static float Value();                    // 0..1 inclusive
    static uint32_t Next();
};

}  // namespace pf
