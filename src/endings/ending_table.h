// The 42 graduation endings (3 and 27 are never chosen): picture, reward-slot amount and built-in texts, and
// the rule that picks one ending from the life that was led.
#pragma once

#include <array>
#include <cstdint>

constexpr int kEndingCount = 42;         // ending numbers 0..41
constexpr int kEndingPictureCount = 40;  // "RealEnding/_1".."RealEnding/_40"

struct Ending {
    int picture;  // 1..40, its album place; 0 for the two endings never chosen
    int amount;   // written into the shared reward slot at the choice
    const char* title;
    const char* explain;
};

// What the choice reads of the life.
struct LifeSummary {
    int everyPoint = 0;  // sum of the semester grade indexes
    int conviAlba = 0, cafeAlba = 0, takbaeAlba = 0, factoryAlba = 0, studyAlba = 0;
    int classN = 1;  // dominant class subject 1..4
    int house = 1;
    int64_t money = 0;
    int sex = 0;                           // 0 man, 1 woman
    std::array<int, kEndingCount> seen{};  // seen flags of the endings
};

namespace EndingTable {

const Ending& Get(int ending);  // 0..41
// The ending number whose picture is album place 1..40; -1 when none.
int EndingOfPicture(int picture);
// The dominant class: the subject taken strictly most often, else 1.
int DominantClass(int m, int e, int y, int s);
// The ending the bands choose.
int Choose(const LifeSummary& life);

}  // namespace EndingTable
