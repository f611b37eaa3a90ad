#pragma once
// The death and ending screens show the player's own figure: each of their pictures comes in a man's and a
// woman's version, named after the base picture.
#include <string>

#include "shell/local_data_manager.h"

namespace endings {

constexpr int kWomanSex = 1;  // the saved "Sex" of a woman player; anything else draws a man

inline std::string PlayerVersion(const std::string& base) {
    return base + (LocalDataManager::GetInt("Sex") == kWomanSex ? "/woman" : "/man");
}

}  // namespace endings
