// The achievement rows' texts, by which the save store routes the keys that hold them: the store keeps them
// and save_tables.cpp reads them from the text tables, so that the store itself needs no table.
#pragma once

#include <string>
#include <vector>

namespace shell {

bool HasTitleExplains();
void KeepTitleExplains(std::vector<std::string> explains);

}  // namespace shell
