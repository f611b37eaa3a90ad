// build/drive [--data DIR] [SCRIPT]: plays the game headless, one command a line, answering in JSON.
#include <iostream>
#include <string>

#include "platform/app.h"
#include "platform/driver/driver.h"
#include "shell/boot.h"

int main(int argc, char** argv) {
    std::string data, script;
    int from = 0;
    bool ownData = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--data" && i + 1 < argc) {
            data = argv[++i];
        } else if (a == "--from" && i + 1 < argc) {
            from = std::stoi(argv[++i]);  // set by `restart`, which runs this program again
        } else if (a == "--own-data") {
            ownData = true;
        } else if (!a.empty() && a[0] != '-') {
            script = a;
        } else {
            std::cerr << "usage: drive [--data DIR] [SCRIPT]\n";
            return 2;
        }
    }
    pf::Driver driver(data, [](pf::App& app) { shell::Boot(app); });
    if (ownData) driver.OwnDataFolder();
    if (script.empty()) return driver.RunInteractive();
    return driver.RunScript(script, from, "/proc/self/exe");
}
