// 《租来的四年》: opens the window and runs the game until it is closed.
#include "platform/app.h"
#include "platform/store/data_folder.h"
#include "shell/boot.h"

int main(int, char**) {
    pf::App app(pf::DefaultDataFolder(), false);
    shell::Boot(app);
    return app.Run();
}
