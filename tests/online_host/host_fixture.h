// A headless game on a fresh save with a recording host, the item table, and the server's replies answered
// by hand from the client's queue.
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
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"
#include "standin/host.h"
#include "support/game_test.h"

using L = LocalDataManager;
using N = NetWorkControl;

using game_test::RecordingHost;

class HostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = game_test::FreshFolder();
        game_test::ConnectHost(host);
        Open();
    }
    void TearDown() override {
        app.reset();
        Host::SetActivity(&DesktopHost::Get());
        std::filesystem::remove_all(folder);
    }
    // Starts the game on the test's save, as a new run.
    void Open() {
        app.reset();
        app = std::make_unique<pf::App>(folder, true);
        L::GameDifficulty = 0;
        N::ResetForTest();
        canvas = app->world().CreateRoot("Canvas");
        canvas->SetAnchors({0, 0}, {1, 1});
        canvas->SetSizeDelta({0, 0});
    }
    void Frame() { app->Step(1 / 60.0f); }
    pf::Object* Make(const std::string& name, pf::Object* parent = nullptr) {
        pf::Object* o = parent ? parent->AddChild(std::make_unique<pf::Object>(name)) : nullptr;
        return o ? o : app->world().CreateRoot(name);
    }
    WholeClass& Bridge() {
        if (!bridge) bridge = Make("WholeClass")->Add<WholeClass>();
        return *bridge;
    }
    int Queued(N::HttpType type) const {
        int n = 0;
        for (auto& r : N::HttpRequestList) n += r.type == type;
        return n;
    }
    // Answers the oldest request of the type as the client would after a good reply; false when none waits.
    bool Answer(N::HttpType type, const std::string& data) { return Deliver(type, data, true); }
    // Fails the oldest request of the type as a refusal (or, with kUnreachable, a network failure) would.
    bool Refuse(N::HttpType type, N::Failure why = N::Failure::kRefused) {
        return Deliver(type, "", false, why);
    }
    // The labels on the direct children of every shown object of that name (the tips).
    std::vector<std::string> TextsOf(const char* objectName) {
        std::vector<std::string> texts;
        app->world().Walk([&](pf::Object& o) {
            if (o.name() == objectName)
                for (size_t i = 0; i < o.childCount(); ++i)
                    if (auto* l = o.child(i)->GetInChildren<pf::Label>()) texts.push_back(l->text());
            return true;
        });
        return texts;
    }

    std::filesystem::path folder;
    std::unique_ptr<pf::App> app;
    RecordingHost host;
    WholeClass* bridge = nullptr;
    pf::Object* canvas = nullptr;

  private:
    bool Deliver(N::HttpType type, const std::string& data, bool ok, N::Failure why = N::Failure::kRefused) {
        for (auto it = N::HttpRequestList.begin(); it != N::HttpRequestList.end(); ++it) {
            if (it->type != type) continue;
            N::HttpObject request = std::move(*it);
            N::HttpRequestList.erase(it);
            if (ok && request.callback) request.callback(data);
            if (!ok) N::RunFailure(request.failack, why);
            app->world().RunPendingStarts();
            return true;
        }
        return false;
    }
};
