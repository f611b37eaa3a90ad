// Where the game keeps the player's files.
#pragma once

#include <filesystem>

namespace pf {

// The user's data folder for the game, created if it was missing. On Linux it is
// $XDG_DATA_HOME/FourRentedYears (usually ~/.local/share/FourRentedYears).
std::filesystem::path DefaultDataFolder();

}  // namespace pf
