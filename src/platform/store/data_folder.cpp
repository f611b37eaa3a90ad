#include "platform/store/data_folder.h"

#include <SDL.h>

#include <cstdlib>

namespace pf {

namespace fs = std::filesystem;

namespace {

constexpr char kGameFolder[] = "FourRentedYears";

// Used only when SDL cannot tell (no HOME nor XDG_DATA_HOME, or the folder could not be made).
fs::path FallbackFolder() {
    const char* home = std::getenv("HOME");
    const fs::path base = home && *home ? fs::path(home) / ".local" / "share" : fs::current_path();
    fs::path folder = base / kGameFolder;
    std::error_code error;
    fs::create_directories(folder, error);
    return folder;
}

}  // namespace

fs::path DefaultDataFolder() {
    // No organisation folder: the game's name alone keeps the path short and the same as the fallback.
    char* found = SDL_GetPrefPath("", kGameFolder);
    if (!found) return FallbackFolder();
    fs::path folder(found);
    SDL_free(found);
    return folder.parent_path();  // drop the trailing separator SDL adds
}

}  // namespace pf
