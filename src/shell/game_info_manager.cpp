#include "shell/game_info_manager.h"

#include <algorithm>
#include <string>

#include "platform/scene/registry.h"
#include "shell/local_data_manager.h"

const std::array<const char*, GameInfoManager::kGradeCount> GameInfoManager::_Grade = {
    "F", "D", "D+", "C-", "C", "C+", "B-", "B", "B+", "A-", "A", "A+"};

namespace {

constexpr int kParkingSpaces = 20;
constexpr int kParkedOwnCar = 1;  // a space holding a car the player owns (other values: empty, waiting)
constexpr int kFirstRoomLevel = 1;
constexpr int kSemesterType = 0;
const std::string kExamKey = "examPointKey";
const std::string kGraduationKey = "graduaPointKey";

// The counters ending in "2" only grow. Older saves kept just the counter without the "2", which the quest
// board lowers when a quest is claimed; while the growing one is still 0 it takes over the old value.
int SeededCounter(const std::string& oldKey) {
    const std::string key = oldKey + "2";
    int value = LocalDataManager::GetInt(key, 0);
    if (value != 0) return value;
    value = LocalDataManager::GetInt(oldKey, 0);
    LocalDataManager::SetInt(key, value);
    return value;
}

int GradeCounter(const std::string& prefix, int gradeIndex) {
    return LocalDataManager::GetInt(prefix + std::to_string(gradeIndex), 0);
}

}  // namespace

int GameInfoManager::GetStudyNum() { return SeededCounter("Q_StudyN"); }
int GameInfoManager::GetAlbaNum() { return SeededCounter("Q_AlbaN"); }
int GameInfoManager::GetHairNun() { return SeededCounter("HairBuyOK"); }
int GameInfoManager::GetClotheNum() { return SeededCounter("ClotheBuyOK"); }
int GameInfoManager::GetPetNum() { return SeededCounter("HowmanyPETOK"); }

int GameInfoManager::GetCarNum() {
    int cars = 0;
    for (int space = 0; space < kParkingSpaces; ++space)
        if (LocalDataManager::GetInt("car_park_num" + std::to_string(space)) == kParkedOwnCar) ++cars;
    return cars;
}

int GameInfoManager::GetRoomLevel() { return LocalDataManager::GetInt("Q_Room_N", kFirstRoomLevel); }
int GameInfoManager::GetEndingCount() { return LocalDataManager::GetInt("EndingCount", 0); }
int GameInfoManager::GetDeathCount() { return LocalDataManager::GetInt("Death_Count", 0); }

int GameInfoManager::GetScore(int type, int p) {
    // A position off the list names a grade no one is given.
    if (p < 0 || p >= kGradeCount) return 0;
    int semesters = GradeCounter(kExamKey, p + 1);
    int graduations = GradeCounter(kGraduationKey, p + 1);
    return type == kSemesterType ? semesters : graduations;
}

int GameInfoManager::GetAllScore(int p) {
    if (p >= kGradeCount) return 0;
    int total = 0;
    for (int grade = std::max(p + 1, 1); grade <= kGradeCount; ++grade)
        total += GradeCounter(kExamKey, grade);
    return total;
}

namespace {
const pf::Register<GameInfoManager> reg("GameInfoManager");
}
