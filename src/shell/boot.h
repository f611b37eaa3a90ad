// How the game starts: the scene it opens with and the services wired before it.
#pragma once

namespace pf {
class App;
}

namespace shell {

inline constexpr const char* kFirstScene = "logo";

// Loads the first scene into the app's world.
void Boot(pf::App& app);

}  // namespace shell
