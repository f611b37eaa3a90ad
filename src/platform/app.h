// The program around the world: it opens the save, runs frames (the world's, then one save transaction), and
// either shows them in a window with mouse and keyboard, or renders them off screen for the driver and tests.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/world.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace pf {

class PrefStore;
class Renderer;

class App {
  public:
    // Headless: no window, no sound device, software rendering at 540 x 960.
    App(const std::filesystem::path& dataFolder, bool headless);
    ~App();
    static App* Current();

    World& world() { return *world_; }
    PrefStore& store() { return *store_; }
    bool headless() const { return headless_; }

    // Loads the first scene.
    void Boot(const std::string& firstScene);
    bool booted() const { return booted_; }
    // One frame of `seconds`: the world's frame, then the frame's save writes in one transaction.
    void Step(float seconds);
    // Window: runs until the window is closed or the game asks to quit. Returns the exit status.
    int Run();
    // Headless: the current frame as a 540 x 960 PNG.
    bool Shot(const std::string& file);
    // Draws if something changed; true when it drew (benchmarks).
    bool Render(bool force = false);
    Renderer& renderer() { return *renderer_; }
    // Makes the pictures and texts of a scene that comes next while the one showing is still: a copy of its
    // tree is built apart from the world, drawn into nothing and dropped, so none of its components wakes.
    void PrepareScene(const std::string& name);
    // Headless: the surface frames are drawn into (tests compare its pixels).
    SDL_Surface* offscreen() const { return target_; }
    // Runs every hook of leaving (disable, destroy) as when the program quits.
    void Shutdown();

    // Called with the notice for the player when the save was found in trouble (at boot), when a write fails,
    // and at each scene change while nothing can be saved.
    std::function<void(const std::string&)> onSaveNotice;

  private:
    void OpenWindow();
    void PumpEvents(bool& quit);
    void CommitSave();
    void SleepUntilNextFrame(uint64_t frameStart, bool drew);
    // Whether the player is touching the game: a pointer held, or any input in the last moment.
    bool Lively() const;

    bool headless_;
    bool booted_ = false;
    bool shutDown_ = false;
    bool saveFailing_ = false;
    float sinceCopy_ = 0;
    std::string steppedScene_;
    size_t trimmedAt_ = 0;
    uint64_t lastInput_ = 0;  // performance counter at the last pointer, wheel or key event
    std::unique_ptr<PrefStore> store_;
    std::unique_ptr<World> world_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    SDL_Surface* target_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

// The save of the running program (the game's data manager stores through it).
PrefStore& Prefs();

}  // namespace pf
