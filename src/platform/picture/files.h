// The art files: every file under the art folders of the asset roots, by logical path ("parts/ui/panel.svg"),
// plus any file given as text (tests and tools use those).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pf::picture {

// A read-only view of the art folders, scanned once; a file given as text hides one on disk.
class Files {
  public:
    explicit Files(const std::vector<std::filesystem::path>& roots);

    void Add(const std::string& logical, std::string text);
    bool Has(const std::string& logical) const;
    std::optional<std::string> Read(const std::string& logical) const;
    // Every logical path, sorted by name.
    std::vector<std::string> All() const;

  private:
    std::map<std::string, std::filesystem::path> onDisk_;
    std::map<std::string, std::string> given_;
};

}  // namespace pf::picture
