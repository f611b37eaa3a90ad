/*
 * Keeps one table from class name to ClassInfo, filled through Add as Register objects are
 * constructed and read back through Find and Names.
 */
#include "platform/scene/registry.h"

namespace pf {
namespace {
std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>>& Classes() {
    // Built on the first call, so Register objects in other files can use it during static
    // initialisation, whatever their order.
    static std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> classes;
    return classes;
}
}  // namespace

ClassInfo* Registry::Find(std::string_view name) {
    auto it = Classes().find(name);
    return it == Classes().end() ? nullptr : it->second.get();
}

ClassInfo& Registry::Add(const std::string& name) {
    auto& slot = Classes()[name];
    if (!slot) {
        slot = std::make_unique<ClassInfo>();
        slot->name = name;
    }
    return *slot;
}

std::vector<std::string> Registry::Names() {
    std::vector<std::string> names;
    for (auto& [name, info] : Classes()) names.push_back(name);
    return names;
}

}  // namespace pf
