/*
 * Turns logical asset paths into files by trying the root folders in order, so a file in an
 * earlier root hides one of the same path in a later root. The list of roots is worked out once,
 * on first use, and every lookup goes through it. Reading text builds on the single-file lookup,
 * while listing walks all the roots and merges their names.
 */
#include "platform/assets.h"

#include <SDL.h>

#include <fstream>
#include <set>
#include <sstream>

#include "settings.h"

namespace pf::assets {
namespace fs = std::filesystem;

namespace {

fs::path ProgramFolder() {
    // SDL leaves this string to the caller, so it is copied into the path before it is freed.
    char* base = SDL_GetBasePath();
    if (!base) return fs::current_path();
    fs::path folder(base);
    SDL_free(base);
    return folder;
}

std::vector<fs::path> FindRoots() {
    // An installed copy keeps its assets beside bin/; a build tree points back at the sources.
    const fs::path exe = ProgramFolder();
    const fs::path installed = exe / ".." / "share" / "four-rented-years";
    std::vector<fs::path> roots;
    if (fs::is_directory(installed / "assets")) {
        roots.push_back(installed / "assets");
        roots.push_back(installed / "generated");
    } else {
        roots.emplace_back(settings::kSourceAssets);
        roots.emplace_back(settings::kBuildAssets);
    }
    return roots;
}

}  // namespace

const std::vector<fs::path>& Roots() {
    static const std::vector<fs::path> roots = FindRoots();
    return roots;
}

std::optional<fs::path> Find(const std::string& relative) {
    for (const auto& root : Roots()) {
        fs::path candidate = root / relative;
        std::error_code error;
        if (fs::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> ReadText(const std::string& relative) {
    auto file = Find(relative);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> List(const std::string& folder, const std::string& suffix) {
    // The set sorts the names and keeps one entry for a path found in both roots.
    std::set<std::string> names;
    for (const auto& root : Roots()) {
        std::error_code error;
        fs::path dir = root / folder;
        if (!fs::is_directory(dir, error)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir, error)) {
            if (!entry.is_regular_file()) continue;
            // Relative to the root, not to the folder, so that a result can be handed back to
            // Find.
            std::string rel = entry.path().lexically_relative(root).generic_string();
            // The length is tested first, as the subtraction would wrap round for a name shorter
            // than the suffix.
            if (rel.size() >= suffix.size() &&
                rel.compare(rel.size() - suffix.size(), suffix.size(), suffix) == 0)
                names.insert(rel);
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace pf::assets
