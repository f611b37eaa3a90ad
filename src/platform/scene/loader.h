// Reads scene and template files into object trees. A name that does not resolve (class, handler, field,
// reference, resource) is an error at load, reported with file and line.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pf {

class Object;

struct LoadedScene {
    std::vector<std::unique_ptr<Object>> roots;
    std::vector<bool> persistent;  // root kept across loads
};

// assets/scenes/<name>.xml; false when the file is missing or unreadable (errors reported).
bool LoadSceneFile(const std::string& name, LoadedScene& out);
// assets/templates/<name>.xml: one object tree, or null.
std::unique_ptr<Object> LoadTemplateFile(const std::string& name);
// Scene text from memory (tests): `file` names it in errors.
bool LoadSceneText(const std::string& text, const std::string& file, LoadedScene& out);

// Every error of the loader since start, as "file:line: message" (also reported as faults).
const std::vector<std::string>& LoadErrors();

}  // namespace pf
