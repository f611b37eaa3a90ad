// One element of a scene file as handed to a component that reads nested data (a button's actions, an
// animation's states): its tag, attributes in order, line and children.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pf {

struct DataNode {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<DataNode> children;
    std::string file;
    int line = 0;
    const std::string* Attr(std::string_view name) const {
        for (auto& [k, v] : attributes)
            if (k == name) return &v;
        return nullptr;
    }
    std::string AttrOr(std::string_view name, const std::string& fallback) const {
        auto* v = Attr(name);
        return v ? *v : fallback;
    }
    std::string Where() const { return file + ":" + std::to_string(line); }
};

}  // namespace pf
