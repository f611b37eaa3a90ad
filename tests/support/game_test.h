// What the game's scene tests share: a fresh save for each test, the tables read once for the whole program,
// and a host that remembers what the game asked of it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "online/host_bridge.h"
#include "platform/app.h"
#include "platform/device.h"
#include "platform/scene/world.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "standin/host.h"
#include "title/tutorial_state.h"

namespace game_test {

// The item and text tables, loaded once: nothing changes them, so every test may share them.
inline TxtManager* Tables() {
    static TxtManager* tables = [] {
        auto* t = new TxtManager;
        t->Load();
        return t;
    }();
    return tables;
}

// An empty folder for the running test's save, named after the test so that parallel runs never meet.
inline std::filesystem::path FreshFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("rented-" + std::string(test->test_suite_name()) + "-" +
                                                  std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::remove_all(folder);
    return folder;
}

// The host as the game calls it, remembering each call.
struct RecordingHost : HostActivity {
    std::vector<std::string> calls;
    void Call(const std::string& method) override { calls.push_back(method); }
};

// The device online, the tables in place and this host answering the game's calls: how every test of the
// online screens begins.
inline void ConnectHost(RecordingHost& host) {
    pf::device::SetOnline(true);
    TxtManager::Instance = Tables();
    Host::SetActivity(&host);
}

// A headless game on a fresh save; `OpenGame` starts it in mode 0 with the first tour behind it.
class GameTest : public ::testing::Test {
  protected:
    void OpenGame() {
        folder = FreshFolder();
        app = std::make_unique<pf::App>(folder, true);
        LocalDataManager::GameDifficulty = 0;
        LocalDataManager::SetInt("Tutorial_Int", 1);
        TutorialCont::Tutorial_Int = 1;
    }
    // The same, with the text tables loaded, for tests that read rows or texts.
    void OpenGameWithTables() {
        OpenGame();
        TxtManager::Instance = Tables();
    }
    void TearDown() override {
        app.reset();
        std::filesystem::remove_all(folder);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.0f) app->Step(1 / 60.0f);
    }

    // A scene object by its path under "Canvas", hidden ones too: the first name anywhere below the canvas,
    // each further one a child of the one before.
    pf::Object* FindPath(const std::string& path) {
        pf::Object* at = app->world().Find("Canvas");
        size_t from = 0;
        for (size_t slash = 0; at && slash != std::string::npos; from = slash + 1) {
            slash = path.find('/', from);
            std::string part =
                path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
            at = from == 0 ? at->FindDescendant(part) : at->FindChild(part);
        }
        return at;
    }

    std::filesystem::path folder;
    std::unique_ptr<pf::App> app;
};

}  // namespace game_test
