// The driver's `event ID`: opens the life-event popup at home with the current mode's row of that id, as
// the furniture would when its bar runs out, so that a journey can look at and answer any one event.
#include <nlohmann/json.hpp>

#include "life/cut_money_event.h"
#include "platform/app.h"
#include "platform/driver/driver.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "shell/local_data_manager.h"
#include "shell/txt_manager.h"

namespace {

using nlohmann::json;
using pf::Driver;

const eventMenu* RowOf(int id) {
    if (!TxtManager::Instance) return nullptr;
    for (const eventMenu* row : TxtManager::Instance->GetEventList())
        if (row->id == id) return row;
    return nullptr;
}

std::string OpenEvent(Driver& d, const Driver::Args& a, json&) {
    std::optional<int> id = a.size() == 2 ? LocalDataManager::ParseInt(a[1]) : std::nullopt;
    if (!id) return "event ID";
    const eventMenu* row = RowOf(*id);
    if (!row) return "no event " + a[1] + " in this mode";
    pf::World& world = d.app().world();
    pf::Object* canvas = world.Find("vek");
    pf::Template* popup = pf::Resources::GetTemplate("CutMoneyEvent");
    if (!canvas || !popup) return "the popup opens at home";
    auto* mgr = world.Instantiate(*popup, canvas)->Get<CutMoneyEventMgr>();
    if (!mgr) return "the popup has no CutMoneyEventMgr";
    mgr->Init(*row);
    return {};
}

const bool kRegistered = [] {
    Driver::AddCommand("event", OpenEvent);
    return true;
}();

}  // namespace
