/*
 * Walks the given folders once in the constructor and keeps the path of each regular file, not its
 * contents. Text handed to Add sits in a second map; Read looks there first and opens a disk file
 * only when no given text matches.
 */
#include "platform/picture/files.h"

#include <fstream>
#include <set>
#include <sstream>

namespace pf::picture {
namespace fs = std::filesystem;

Files::Files(const std::vector<fs::path>& roots) {
    // Earlier roots win, as they do for every other asset.
    for (const auto& root : roots) {
        std::error_code error;
        if (!fs::is_directory(root, error)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root, error)) {
            if (!entry.is_regular_file()) continue;
            // emplace leaves an existing key alone, which is what lets the earlier root win: with
            // parts/ui/panel.svg under two roots, the first path stays.
            onDisk_.emplace(entry.path().lexically_relative(root).generic_string(), entry.path());
        }
    }
}

void Files::Add(const std::string& logical, std::string text) { given_[logical] = std::move(text); }

bool Files::Has(const std::string& logical) const {
    return given_.count(logical) > 0 || onDisk_.count(logical) > 0;
}

std::optional<std::string> Files::Read(const std::string& logical) const {
    if (auto given = given_.find(logical); given != given_.end()) return given->second;
    auto disk = onDisk_.find(logical);
    if (disk == onDisk_.end()) return std::nullopt;
    // Opened anew on each call, so edits to a listed file are seen, while a file created after the
    // scan is not.
    std::ifstream in(disk->second, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Files::All() const {
    std::set<std::string> names;
    for (const auto& [name, path] : onDisk_) names.insert(name);
    for (const auto& [name, text] : given_) names.insert(name);
    return {names.begin(), names.end()};
}

}  // namespace pf::picture
