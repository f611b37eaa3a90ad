// The rules table of the sudden deaths: the 59 home events with their triggers, the 31 job mishaps with
// their job bands, and the picture of every number (its place in the deaths album).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

constexpr int kMishapCount = 59;     // events "Death_1".."Death_59"
constexpr int kCauseCount = 15;      // named causes
constexpr int kJobMishapCount = 31;  // "AlbaDeath_1".."AlbaDeath_31"
constexpr int kPictureCount = 89;    // "SadEnding/_1".."SadEnding/_89"
constexpr int kJobCount = 10;
constexpr int kHotspotCount = 30;

// Which screen, number and caption list an event uses.
enum class DeathFamily { Mishap, Cause, Job };
enum class Trigger { None, Hotspot, Talk, Pet, Car, GameOver };
enum class Line { None, Bed, Kitchen, Toilet };

struct DeathEvent {
    int event;           // 1..59, its key "Death_{event}"
    DeathFamily family;  // Mishap or Cause
    int number;          // the mishap number (= event) or the named cause 1..15
    int tier;            // reward tier stored by the starter; 0 for the game overs
    Trigger trigger;
    int house;     // hotspot or talk-list house
    Line line;     // hotspot: the furniture line whose level shows its template
    int level;     // hotspot: that level
    bool tested;   // hotspot: the house is tested as well (levels a later house shows too)
    int talkLine;  // talk: the line index in the house's list
    int petKind;   // pet: the pet kind
};

// One job band: job 1..10, counts from..to (to -1: no upper end), its job mishap and tier.
struct JobBand {
    int job, from, to, mishap, tier;
};

namespace DeathTable {

const std::array<DeathEvent, kMishapCount>& Events();
const DeathEvent& Event(int event);  // 1..59
// The event of a named cause 1..15 (cause 1 is event 8).
int CauseEvent(int cause);
// The hotspot events in the order the scene start hides them.
const std::array<int, kHotspotCount>& HotspotOrder();
const std::vector<JobBand>& JobBands();
// The picture number 1..89 of a family's number; none for event 8 / cause 1 and numbers out of range.
std::optional<int> Picture(DeathFamily family, int number);
// The family and number whose picture is album place 1..89.
struct Place {
    DeathFamily family;
    int number;
};
std::optional<Place> PlaceOfPicture(int picture);
// The seen-flag key of a family's number, or empty when the number is outside the family.
std::string Key(DeathFamily family, int number);

}  // namespace DeathTable
