/*
 * Walks the scene objects named "1" to "4" and writes the entry price that follows from each
 * venue's saved level into its label.
 */
#include "activities/set_street_info.h"

#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "shell/local_data_manager.h"

void SetStreetInfo::SetMoney() {
    for (int i = 1; i <= 4; ++i) {
        pf::Object* venue = object().FindChild(std::to_string(i));
        pf::Object* money = venue ? venue->FindChild("icon_money") : nullptr;
        pf::Object* text = money ? money->child(0) : nullptr;
        auto* label = text ? text->Get<pf::Label>() : nullptr;
        if (!label) continue;
        // A venue with no saved level counts as level 1 and shows 50000; level 3 shows 150000.
        const int64_t level = LocalDataManager::GetInt(streetKey[i - 1], 1);
        label->SetText(std::to_string(level * kPricePerLevel));
    }
}

namespace {
const pf::Register<SetStreetInfo> streetInfoReg("SetStreetInfo", [](pf::Binder<SetStreetInfo>& b) {
    b.Handler("SetMoney", &SetStreetInfo::SetMoney);
});
}  // namespace
