// A headless game with only the service object and its NetWorkControl, on a fresh save in its own folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "online/network_control.h"
#include "platform/app.h"
#include "platform/device.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"

using L = LocalDataManager;
using N = NetWorkControl;

class ServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("rented-online-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        pf::device::SetOnline(true);
        Open(folder);
    }
    void TearDown() override {
        app.reset();
        std::filesystem::remove_all(folder);
        pf::device::SetOnline(true);
    }
    // Starts the game on the save in `data`, as a new run.
    void Open(const std::filesystem::path& data) {
        app.reset();
        app = std::make_unique<pf::App>(data, true);
        L::GameDifficulty = 0;
        N::ResetForTest();  // requests the last run queued as it ended died with it
        net = app->world().CreateRoot("Service")->Add<NetWorkControl>();
    }
    void Frame(float seconds = 1 / 60.0f) { app->Step(seconds); }
    // Runs whole seconds of game time in frames of a tenth, so that each second gives one tick.
    void Seconds(int n) {
        for (int i = 0; i < n * 10; ++i) Frame(0.1f);
    }
    // The texts of the notices on screen.
    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        app->world().Walk([&](pf::Object& o) {
            if (o.name() == "tip2(Clone)")
                if (auto* label = o.GetInChildren<pf::Label>()) texts.push_back(label->text());
            return true;
        });
        return texts;
    }

    std::filesystem::path folder;
    std::unique_ptr<pf::App> app;
    NetWorkControl* net = nullptr;
};
