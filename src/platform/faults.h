// The list of complaints of the scene layer: things a player should never meet (a missing resource, a handler
// that does not resolve, a label that does not fit). Each is logged once as it happens and kept for the
// driver.
#pragma once

#include <string>
#include <vector>

namespace pf {

void Fault(const std::string& message);
const std::vector<std::string>& Faults();
void ClearFaults();

// Plain log lines on standard error, for what is worth knowing but is no fault.
void Log(const std::string& message);

}  // namespace pf
