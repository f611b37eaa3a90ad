// The test driver: plays the game with no window, no sound device and a virtual clock, one command a line,
// answering each with one line of JSON. Game-specific commands (the save's keys, `play N`) are added by the
// game through AddCommand.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace pf {

class App;

class Driver {
  public:
    using Args = std::vector<std::string>;
    // Fills `reply` and returns an empty text, or returns the error.
    using Command = std::function<std::string(Driver&, const Args&, nlohmann::json& reply)>;
    static void AddCommand(const std::string& name, Command command);

    Driver(std::filesystem::path dataFolder, std::function<void(App&)> boot);
    ~Driver();

    // Runs one command line; the reply's "ok" tells whether it worked.
    nlohmann::json Execute(const std::string& line);
    // Runs a script file (with `include`, `expect`, `restart`); returns the exit status.
    int RunScript(const std::filesystem::path& script, int fromLine, const std::string& self);
    // Reads commands from standard input until it ends.
    int RunInteractive();

    App& app() { return *app_; }
    // Runs `seconds` of virtual time in frames of 1/60 s.
    void Wait(double seconds);
    void Frame();
    nlohmann::json Screen();
    // Taps a point of the canvas (top-left pixels of 1080 x 1920).
    void Tap(float x, float y);
    const std::filesystem::path& dataFolder() const { return data_; }
    // The folder is a temporary one this run made (or inherited through `restart`): removed at the end.
    void OwnDataFolder() { ownsData_ = true; }
    // Run before each frame: the game's clients answer their requests in flight here.
    static std::vector<std::function<void()>>& beforeFrame();

  private:
    std::string Press(const Args& args);
    std::string TapName(const std::string& name);
    std::string Type(const std::string& text);
    std::string Expect(const Args& args, const std::string& rest);
    void Boot();

    std::filesystem::path data_;
    std::function<void(App&)> boot_;
    std::unique_ptr<App> app_;
    bool ownsData_ = false;
};

}  // namespace pf
