// The player's own figure on the death and ending screens and in the albums: each of their pictures comes in
// a man's and a woman's version, named after the base picture.
#pragma once
#include <string>

#include "shell/local_data_manager.h"

namespace endings {

constexpr int kWomanSex = 1;  // the saved "Sex" of a woman player; anything else draws a man

inline bool PlayerIsWoman() { return LocalDataManager::GetInt("Sex") == kWomanSex; }

inline std::string PlayerVersion(const std::string& base) {
    return base + (PlayerIsWoman() ? "/woman" : "/man");
}

// A whole family of pictures drawn in both versions, such as the photo album's "photo_man" and "photo_woman".
inline std::string PlayerFamily(const std::string& base) {
    return base + (PlayerIsWoman() ? "_woman" : "_man");
}

}  // namespace endings
