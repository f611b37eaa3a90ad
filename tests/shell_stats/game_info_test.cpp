// The lifetime statistics over a fresh save written the way the game writes it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/app.h"
#include "shell/game_info_manager.h"
#include "shell/local_data_manager.h"

namespace {

namespace fs = std::filesystem;
using Stat = int (*)();

// A fresh preference store of its own for each test, played in the first mode.
class GameInfo : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / ("stats-" + std::to_string(::getpid()) + "-" +
                                               test->test_suite_name() + "-" + test->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        app_ = std::make_unique<pf::App>(folder_, /*headless=*/true);
        LocalDataManager::GameDifficulty = 0;
    }
    void TearDown() override {
        app_.reset();
        LocalDataManager::GameDifficulty = 0;
        fs::remove_all(folder_);
    }

  private:
    fs::path folder_;
    std::unique_ptr<pf::App> app_;
};

TEST_F(GameInfo, GradeLettersRunFromWorstToBest) {
    const char* letters[] = {"F", "D", "D+", "C-", "C", "C+", "B-", "B", "B+", "A-", "A", "A+"};
    for (int p = 0; p < GameInfoManager::kGradeCount; ++p)
        EXPECT_STREQ(GameInfoManager::_Grade[p], letters[p]) << "position " << p;
}

struct Seeded {
    const char* name;
    Stat stat;
    const char* oldKey;
};

TEST_F(GameInfo, GrowingCountersTakeOverTheOldCounterOnce) {
    const Seeded cases[] = {{"study", GameInfoManager::GetStudyNum, "Q_StudyN"},
                            {"alba", GameInfoManager::GetAlbaNum, "Q_AlbaN"},
                            {"hair", GameInfoManager::GetHairNun, "HairBuyOK"},
                            {"clothes", GameInfoManager::GetClotheNum, "ClotheBuyOK"},
                            {"pet", GameInfoManager::GetPetNum, "HowmanyPETOK"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = std::string(c.oldKey) + "2";
        EXPECT_EQ(c.stat(), 0);
        // An old save gains a value after a call that found both at 0: the next call still takes it over.
        LocalDataManager::SetInt(c.oldKey, 7);
        EXPECT_EQ(c.stat(), 7);
        EXPECT_EQ(LocalDataManager::GetInt(key), 7);
        // A quest claim lowers the old counter; the statistic keeps what was reached.
        LocalDataManager::SetInt(c.oldKey, 2);
        EXPECT_EQ(c.stat(), 7);
        LocalDataManager::SetInt(key, 9);
        EXPECT_EQ(c.stat(), 9);
        // The counters are one value for all modes.
        LocalDataManager::GameDifficulty = 2;
        EXPECT_EQ(c.stat(), 9);
        LocalDataManager::GameDifficulty = 0;
    }
}

struct Plain {
    const char* name;
    Stat stat;
    const char* key;
    int fresh;
};

TEST_F(GameInfo, PlainCountersReadTheirKeyInEveryMode) {
    const Plain cases[] = {{"endings", GameInfoManager::GetEndingCount, "EndingCount", 0},
                           {"deaths", GameInfoManager::GetDeathCount, "Death_Count", 0},
                           {"room", GameInfoManager::GetRoomLevel, "Q_Room_N", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.stat(), c.fresh);
        LocalDataManager::GameDifficulty = 1;
        LocalDataManager::SetInt(c.key, 4);
        LocalDataManager::GameDifficulty = 0;
        EXPECT_EQ(c.stat(), 4);
    }
}

TEST_F(GameInfo, RoomLevelIsTheBestMoveInAnyMode) {
    LocalDataManager::SetInt("Room_N", 1);
    EXPECT_EQ(GameInfoManager::GetRoomLevel(), 1);
    LocalDataManager::SetInt("Room_N", 5);
    LocalDataManager::GameDifficulty = 1;
    LocalDataManager::SetInt("Room_N", 3);
    EXPECT_EQ(GameInfoManager::GetRoomLevel(), 5);
}

TEST_F(GameInfo, CarsCountOnlySpacesHoldingAnOwnedCar) {
    LocalDataManager::SetInt("car_park_num0", 1);
    LocalDataManager::SetInt("car_park_num3", 2);  // waiting for a pick
    LocalDataManager::SetInt("car_park_num7", 1);
    LocalDataManager::SetInt("car_park_num12", 1);
    LocalDataManager::SetInt("car_park_num19", 1);
    LocalDataManager::SetInt("car_park_num20", 1);  // past the last space
    EXPECT_EQ(GameInfoManager::GetCarNum(), 4);
    // Most spaces belong to the mode; a few are kept for every mode.
    LocalDataManager::GameDifficulty = 1;
    EXPECT_EQ(GameInfoManager::GetCarNum(), 2);
}

// Distinct bits per grade, so every sum tells which counters went into it.
int SemesterCount(int gradeIndex) { return 1 << gradeIndex; }
int GraduationCount(int gradeIndex) { return 10000 + gradeIndex; }

class GameInfoGrades : public GameInfo {
  protected:
    void SetUp() override {
        GameInfo::SetUp();
        LocalDataManager::GameDifficulty = 2;  // the grade counters are one value for all modes
        for (int n = 1; n <= GameInfoManager::kGradeCount; ++n) {
            LocalDataManager::SetInt("examPointKey" + std::to_string(n), SemesterCount(n));
            LocalDataManager::SetInt("graduaPointKey" + std::to_string(n), GraduationCount(n));
        }
        LocalDataManager::GameDifficulty = 0;
    }
};

TEST_F(GameInfoGrades, ScoreReadsTheCounterOfTheNextGradeIndex) {
    for (int p = 0; p < GameInfoManager::kGradeCount; ++p) {
        SCOPED_TRACE(GameInfoManager::_Grade[p]);
        EXPECT_EQ(GameInfoManager::GetScore(0, p), SemesterCount(p + 1));
        EXPECT_EQ(GameInfoManager::GetScore(1, p), GraduationCount(p + 1));
        EXPECT_EQ(GameInfoManager::GetScore(3, p), GraduationCount(p + 1));
    }
    EXPECT_EQ(GameInfoManager::GetScore(0, -1), 0);
    EXPECT_EQ(GameInfoManager::GetScore(1, 12), 0);
}

TEST_F(GameInfoGrades, AllScoreSumsThisGradeAndBetter) {
    // Semester counts are one bit per grade index (bit n for grade n).
    const struct {
        int p, expected;
    } cases[] = {{0, 0x1ffe}, {9, 0x1c00}, {11, 0x1000}, {12, 0}, {-3, 0x1ffe}};
    for (const auto& c : cases)
        EXPECT_EQ(GameInfoManager::GetAllScore(c.p), c.expected) << "position " << c.p;
}

}  // namespace
