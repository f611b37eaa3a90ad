// Where the game's files are: the asset folders are found from the running program, wherever it was started.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pf::assets {

// The folders searched, in order: written assets first, then those the build made (tunes).
const std::vector<std::filesystem::path>& Roots();

// The file of a logical asset path ("art/parts/bed.svg"), or nothing when no root has it.
std::optional<std::filesystem::path> Find(const std::string& relative);

// The whole text of an asset file, or nothing.
std::optional<std::string> ReadText(const std::string& relative);

// Every file under a logical folder whose name ends in `suffix`, as logical paths, sorted by name.
std::vector<std::string> List(const std::string& folder, const std::string& suffix);

}  // namespace pf::assets
