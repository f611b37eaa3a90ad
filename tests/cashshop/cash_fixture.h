// A headless game on a fresh save with the item table, the service object's timer hub and a recording host;
// a test loads the cash shop or the home scene and works its controllers.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "online/host_bridge.h"
#include "online/network_control.h"
#include "platform/app.h"
#include "platform/device.h"
#include "platform/scene/world.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "shell/wallet.h"
#include "standin/host.h"
#include "support/game_test.h"

using L = LocalDataManager;
using N = NetWorkControl;

using game_test::RecordingHost;

class CashTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = game_test::FreshFolder();
        game_test::ConnectHost(host);
        app = std::make_unique<pf::App>(folder, true);
        L::GameDifficulty = 0;
        N::ResetForTest();
        pf::Object* service = app->world().CreateRoot("Service");
        net = service->Add<NetWorkControl>();
        app->world().KeepAcrossLoads(service);
        L::SetInt("Tutorial_Int", 1);
    }
    void TearDown() override {
        app.reset();
        N::HttpRequestList.clear();
        Host::SetActivity(&DesktopHost::Get());
        std::filesystem::remove_all(folder);
    }
    void Load(const std::string& scene) {
        ASSERT_TRUE(app->world().LoadSceneNow(scene));
        Frame();
    }
    void Frame() { app->Step(1 / 60.0f); }
    pf::World& world() { return app->world(); }
    template <class T>
    T& On(const std::string& path) {
        pf::Object* o = world().Find(path);
        EXPECT_NE(o, nullptr) << path;
        T* c = o ? o->Get<T>() : nullptr;
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    const ItemMenu& Row(int id) { return *TxtManager::Instance->GetItemByID(id); }
    // Takes the oldest queued request of the type, as the client would send it.
    std::optional<N::HttpObject> Take(N::HttpType type) {
        for (auto it = N::HttpRequestList.begin(); it != N::HttpRequestList.end(); ++it) {
            if (it->type != type) continue;
            N::HttpObject request = std::move(*it);
            N::HttpRequestList.erase(it);
            return request;
        }
        return std::nullopt;
    }

    std::filesystem::path folder;
    std::unique_ptr<pf::App> app;
    RecordingHost host;
    NetWorkControl* net = nullptr;
};
