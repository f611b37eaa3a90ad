// The save store's two members that read text tables, apart so that the store itself needs no table.
#include "shell/local_data_manager.h"
#include "shell/title_routes.h"
#include "shell/txt_manager.h"

void LocalDataManager::SetTitleList() {
    if (shell::HasTitleExplains() || !TxtManager::Instance) return;
    std::vector<std::string> explains;
    for (auto& row : TxtManager::Instance->GetTitleList()) explains.push_back(row.explain);
    shell::KeepTitleExplains(std::move(explains));
}

float LocalDataManager::KidTalentPoint(int type) {
    int index = GetInt("love_kid_talent", -1);
    if (index == -1 || !TxtManager::Instance) return 0;
    const KidTalentMenu* row = TxtManager::Instance->GetTalent(index);
    if (!row || row->talentType != type) return 0;
    return ParseFloat(row->basePoint).value_or(0) +
           ParseFloat(row->addPoint).value_or(0) * GetInt("love_kid_age", 1);
}
