// Every scene and template file of the game, loaded one at a time, for the tests that read them all.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/scene/loader.h"
#include "platform/scene/object.h"

namespace game_test {

// One loaded file: its path under the assets ("scenes/newone.xml") and its root objects, none when it did not
// load (the loader has reported why).
using FileVisit = std::function<void(const std::string& rel, const std::vector<const pf::Object*>& roots)>;

// Loads each scene (files in subfolders of scenes/ are pieces that a scene includes, not scenes of their own)
// and then each template, and hands each to `visit` while it is loaded.
inline void ForEachSceneAndTemplate(const FileVisit& visit) {
    for (auto& rel : pf::assets::List("scenes", ".xml")) {
        const std::filesystem::path p(rel.substr(std::string("scenes/").size()));
        if (p.has_parent_path()) continue;
        pf::LoadedScene scene;
        std::vector<const pf::Object*> roots;
        if (pf::LoadSceneFile(p.stem().string(), scene))
            for (auto& root : scene.roots) roots.push_back(root.get());
        visit(rel, roots);
    }
    const size_t prefix = std::string("templates/").size(), suffix = std::string(".xml").size();
    for (auto& rel : pf::assets::List("templates", ".xml")) {
        const auto root = pf::LoadTemplateFile(rel.substr(prefix, rel.size() - prefix - suffix));
        visit(rel, root ? std::vector<const pf::Object*>{root.get()} : std::vector<const pf::Object*>{});
    }
}

}  // namespace game_test
