// Substitution in repeated blocks of scene files: "{i*200-400}" becomes a number, "{row.name}" a column.
// Braces that name no variable of the block ("{0}" in a format text) are left as written.
#pragma once

#include <map>
#include <string>

namespace pf {

std::string Substitute(const std::string& text, const std::map<std::string, std::string>& vars);

}  // namespace pf
