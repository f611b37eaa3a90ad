// The home scene loaded into a headless game on a fresh save, with the needs set as the stat bars would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "home/furn_btn.h"
#include "home/furn_cont.h"
#include "home/room_cont.h"
#include "home/walker.h"
#include "life/bar_cont.h"
#include "platform/app.h"
#include "platform/device.h"
#include "platform/scene/world.h"
#include "shell/local_data_manager.h"
#include "support/game_test.h"
#include "title/tutorial_state.h"

class HomeScene : public game_test::GameTest {
  protected:
    using L = LocalDataManager;

    void SetUp() override {
        OpenGame();
        pf::Random::Seed(1);
        SetNeeds(50, 100);
        SetTimePoints(100);
    }
    // The needs and their maxima, in the statics and in the save the stat bars load them from.
    static void SetNeeds(float value, float max) {
        BarCont::_hp = BarCont::_mp = BarCont::__int = BarCont::_happy = value;
        BarCont::hp_max = BarCont::mp_max = BarCont::int_max = BarCont::happymax = max;
        L::SetInt("MaxFirst", 1);
        for (const char* key : {"hp", "mp", "int", "happy"}) L::SetFloat(key, value);
        for (const char* key : {"hp_Maxpoint", "mp_Maxpoint", "int_Maxpoint", "happy_Maxpoint"})
            L::SetFloat(key, max);
    }
    static void SetTimePoints(float st) {
        BarCont::_st = st;
        L::SetFloat("st", st);
    }
    // Moves into `house` with every line at `tier` (house 1's first tiers bought), then opens the home.
    void Home(int house, int tier = 1) {
        L::SetInt("Room_N", house);
        int index = house == 1 ? tier - 1 : 3 * house - 5 + tier;
        for (const char* key : {"Bed_N", "Kitchen_N", "Toilet_N"}) L::SetInt(key, index);
        for (const char* key : {"Lv1_bed", "Lv1_living", "Lv1_toilet"}) L::SetInt(key, 1);
        ASSERT_TRUE(app->world().LoadSceneNow("newone"));
        Run(0.05f);
    }
    pf::Object* Find(const std::string& name) { return app->world().Find(name); }
    // Brings the child (named 小豆) and the lover into the open home; returns the house's layout, where they
    // walk. They set off on the next frame.
    pf::Object* ShowFamily() {
        pf::Object* house = Find("room_window/RoomArea/House");
        pf::Object* child = house->FindChild("ChildFigure");
        child->SetActive(true);
        child->Get<ChildChar>()->ShowChild(0, "小豆");
        house->FindChild("LoverFigure")->SetActive(true);
        return house;
    }
    FurnBtn& Uses() { return *Find("ButtonController(study)/furnBtn")->Get<FurnBtn>(); }
};
