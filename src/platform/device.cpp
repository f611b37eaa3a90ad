/*
 * Keeps the device's settings and records in one process-wide State and serves the clock, the
 * identity and the services from it; the random generator has four words of its own. Time values
 * are seconds on the local calendar, so they are turned into dates with gmtime_r, without a second
 * zone shift. Setting the virtual clock switches Now and LocalTime over to it, and nothing here
 * switches back.
 */
#include "platform/device.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/faults.h"

namespace pf::device {
namespace {
struct State {
    bool online = true;
    bool virtualClock = false;
    // Held as a double so that steps shorter than a second add up; Now rounds down to whole
    // seconds.
    double virtualSeconds = 0;
    int vibrations = 0;
    std::vector<std::string> urls;
    bool quit = false;
    bool headless = false;
    std::string dataFolder;
    std::string deviceId;
};
State& S() {
    static State s;
    return s;
}

int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
    // Days since 1970-01-01 of a Gregorian date, without the C library's time zone.
    y -= m <= 2;
    // January and February count as months of the year before, which puts the leap day last.
    // 1970-01-01 becomes year 1969: era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 -
    // 719468 = 0.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097LL + static_cast<int64_t>(doe) - 719468;
}
}  // namespace

int64_t Now() {
    if (S().virtualClock) return static_cast<int64_t>(std::floor(S().virtualSeconds));
    // The real clock, read as local time: seconds since 1970 of the local calendar date and hour.
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) * 86400 +
           local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec;
}

std::tm LocalTime() {
    std::time_t t = static_cast<std::time_t>(Now());
    std::tm out{};
    gmtime_r(&t, &out);  // Now() is already local
    return out;
}

void SetVirtualClock(int64_t seconds) {
    S().virtualClock = true;
    S().virtualSeconds = static_cast<double>(seconds);
}
void AdvanceVirtualClock(double seconds) {
    if (S().virtualClock) S().virtualSeconds += seconds;
}
bool virtualClock() { return S().virtualClock; }

int64_t ParseIsoTime(const std::string& text) {
    int y, mo, d, h = 0, mi = 0, s = 0;
    // The date alone is enough: "2026-03-02" fills three fields and leaves the time at midnight.
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s) < 3) return -1;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60)
        return -1;
    return DaysFromCivil(y, mo, d) * 86400 + h * 3600L + mi * 60L + s;
}

std::string FormatIsoTime(int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

bool Online() { return S().online; }
void SetOnline(bool online) { S().online = online; }

void SetDataFolder(const std::string& folder) {
    S().dataFolder = folder;
    // The cached id belongs to the old folder; clearing it makes DeviceId look in the new one.
    S().deviceId.clear();
}

std::string DataFolder() { return S().dataFolder; }

std::string DeviceId() {
    State& s = S();
    if (!s.deviceId.empty()) return s.deviceId;
    std::filesystem::path file =
        std::filesystem::path(s.dataFolder.empty() ? "." : s.dataFolder) / "device-id";
    std::ifstream in(file);
    std::getline(in, s.deviceId);
    // A missing or empty file leaves the id empty and takes this path too; 32 is two digits for
    // each of 16 bytes.
    if (s.deviceId.size() != 32) {
        // A new id from the system's entropy; kept so the server sees the same device every start.
        std::ifstream urandom("/dev/urandom", std::ios::binary);
        unsigned char bytes[16] = {};
        urandom.read(reinterpret_cast<char*>(bytes), sizeof bytes);
        char hex[33];
        // Each call writes two digits and a terminator, which the next call overwrites; the last
        // one fills hex[32].
        for (int i = 0; i < 16; ++i) std::snprintf(hex + 2L * i, 3, "%02x", bytes[i]);
        s.deviceId = hex;
        std::ofstream out(file);
        out << s.deviceId << "\n";
    }
    return s.deviceId;
}

void Vibrate() { ++S().vibrations; }
int vibrations() { return S().vibrations; }

void OpenUrl(const std::string& url) {
    S().urls.push_back(url);
    Log("open link: " + url);
    if (!S().headless) SDL_OpenURL(url.c_str());
}
const std::vector<std::string>& openedUrls() { return S().urls; }

void KeepScreenOn(bool on) {
    if (S().headless) return;
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void RequestQuit() { S().quit = true; }
bool quitRequested() { return S().quit; }
void SetHeadless(bool headless) { S().headless = headless; }
bool headless() { return S().headless; }

}  // namespace pf::device

namespace pf {
namespace {
// xoshiro128**: small, fast and the same on every machine.
uint32_t gState[4] = {1, 2, 3, 4};
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

// All four words are replaced, so a seed restarts the same sequence whatever was drawn before.
void Random::Seed(uint32_t seed) {
    uint64_t z = seed;
    for (auto& s : gState) {
        // splitmix64 spreads a small seed over the whole state.
        z += 0x9e3779b97f4a7c15ULL;
        uint64_t x = z;
        x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
        x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
        s = static_cast<uint32_t>(x ^ (x >> 31));
    }
}

uint32_t Random::Next() {
    // The result and t are taken from the old gState[1], before the lines below change it.
    uint32_t result = Rotl(gState[1] * 5, 7) * 9;
    uint32_t t = gState[1] << 9;
    gState[2] ^= gState[0];
    gState[3] ^= gState[1];
    gState[1] ^= gState[2];
    gState[0] ^= gState[3];
    gState[2] ^= t;
    gState[3] = Rotl(gState[3], 11);
    return result;
}

int Random::Range(int lo, int hi) {
    // An empty range draws nothing, so it leaves the sequence where it was. Range(3, 7) has span 4
    // and gives 3 to 6.
    if (hi <= lo) return lo;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(hi) - lo);
    return lo + static_cast<int>(Next() % span);
}

// A float holds 24 bits exactly, and dividing by the largest 24-bit number lets the result reach
// 1.
float Random::Value() { return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

}  // namespace pf
