#include "platform/faults.h"

#include <cstdio>
#include <unordered_set>

namespace pf {
namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> list;
    return list;
}
std::unordered_set<std::string>& Seen() {
    static std::unordered_set<std::string> seen;
    return seen;
}
}  // namespace

void Fault(const std::string& message) {
    // The same complaint every frame would drown the log; keep each one once.
    if (!Seen().insert(message).second) return;
    List().push_back(message);
    std::fprintf(stderr, "fault: %s\n", message.c_str());
}

const std::vector<std::string>& Faults() { return List(); }

void ClearFaults() {
    List().clear();
    Seen().clear();
}

void Log(const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); }

}  // namespace pf
