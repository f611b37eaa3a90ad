#include "shell/boot.h"

#include "platform/app.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "shell/windows.h"

namespace shell {

namespace {

constexpr char kNoticeTemplate[] = "save_notice";

// The one save notice on show: kept across scene loads, above every screen, until the player taps it away.
pf::Ref<pf::Object> gNotice;

void ShowSaveNotice(const std::string& notice) {
    pf::World* w = pf::World::Current();
    pf::Template* t = pf::Resources::GetTemplate(kNoticeTemplate);
    if (notice.empty() || !w || !t) return;
    pf::Object* shown = gNotice.get();
    if (!shown) {
        shown = w->Instantiate(*t, nullptr);
        w->KeepAcrossLoads(shown);
        gNotice.Reset(shown);
    }
    if (auto* toast = shown->Get<CloseTipSlef>()) {
        toast->SetClickAction(true, {});
        toast->SetTxt(notice);
    }
}

}  // namespace

void Boot(pf::App& app) {
    // Trouble with the save (restored from a copy, values mended, in use by another game, a folder that
    // cannot be written, a failing write) is told on screen and stays until the player has read it.
    app.onSaveNotice = ShowSaveNotice;
    app.Boot(kFirstScene);
}

}  // namespace shell
