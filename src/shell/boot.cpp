#include "shell/boot.h"

#include "platform/app.h"
#include "shell/windows.h"

namespace shell {

void Boot(pf::App& app) {
    // Trouble with the save (restored from the backup, in use by another game, a failing write) is told on
    // screen, and stays until the player has read it.
    app.onSaveNotice = [](const std::string& notice) {
        if (CloseTipSlef* toast = Toast::Show(notice)) toast->SetClickAction(true, {});
    };
    app.Boot(kFirstScene);
}

}  // namespace shell
