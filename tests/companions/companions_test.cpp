// The companions against the real home scene and tables: pet income, levels and walk; the lover's stages,
// payments and break-up; the child's prices; the date games' scores.
#include <gtest/gtest.h>

#include <filesystem>

#include "companions/child.h"
#include "companions/date_games.h"
#include "companions/love_common.h"
#include "companions/love_stages.h"
#include "companions/lover.h"
#include "companions/lover_prompts.h"
#include "companions/pet.h"
#include "companions/pet_income.h"
#include "platform/app.h"
#include "platform/physics/collider.h"
#include "platform/scene/world.h"
#include "shell/local_data_manager.h"
#include "shell/tutorial_state.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "shops/s3_7.h"

namespace {

using L = LocalDataManager;

class HomeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("rented-companions-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        app = std::make_unique<pf::App>(folder, true);
        L::GameDifficulty = 0;
        L::SetInt("Tutorial_Int", 1);
        TutorialCont::Tutorial_Int = 1;
        for (const char* k : {"hp", "mp", "int", "happy"}) L::SetFloat(k, 50);
    }
    void TearDown() override {
        app.reset();
        std::filesystem::remove_all(folder);
    }
    void Home() { ASSERT_TRUE(app->world().LoadSceneNow("newone")); }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.0f) app->Step(1 / 60.0f);
    }
    PetPosition& pets() { return *app->world().Find("PetController")->Get<PetPosition>(); }
    pf::Object& petObject() { return *app->world().Find("Pet"); }
    void OwnPet(int n) {
        L::SetInt("PetBuyOK", 1);
        L::SetInt("Pet_N", n);
    }
    std::filesystem::path folder;
    std::unique_ptr<pf::App> app;
};

// The small room's edges stop the pet, whichever way it walks.
TEST_F(HomeTest, PetWalksInsideTheRoom) {
    OwnPet(3);
    Home();
    for (int leg = 0; leg < 8; ++leg) {
        Pet::PetD_N = 1 + leg % 4;
        Run(10);
        pf::Vec2 p = petObject().localPosition();
        EXPECT_GT(p.y, -262) << "leg " << leg;
        EXPECT_LT(p.y, -10) << "leg " << leg;
        EXPECT_GT(p.x, -530) << "leg " << leg;
        EXPECT_LT(p.x, 530) << "leg " << leg;
    }
}

}  // namespace
