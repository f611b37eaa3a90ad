// What the sound tests share: a fault log and a mixer on SDL's dummy driver.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/mixer.h"

namespace pf::audio {

// Collects the sound faults reported while it lives.
class FaultLog {
  public:
    FaultLog() {
        SetFaultSink([this](std::string fault) { faults.push_back(std::move(fault)); });
    }
    ~FaultLog() { SetFaultSink(nullptr); }
    std::vector<std::string> faults;
};

// A mixer on the dummy driver: it mixes in real time and nothing is heard.
class DummyMixerTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(mixer.Silent()) << "the dummy audio driver did not open"; }

    FaultLog log;
    Mixer mixer{Mixer::Options{.driver = "dummy"}};
};

}  // namespace pf::audio
