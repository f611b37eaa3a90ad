/*
 * Plays the game from text commands and answers in JSON. RunInteractive takes the commands from
 * standard input, RunScript from a file; both pass them to Execute, while RunScript itself handles
 * the words expect, restart and fail. Commands that name a control find a point where the ordinary
 * hit test would give it the tap, then send pointer events there and step a frame, so a covered
 * control is refused. Press, TapName, Type and Expect return an error text, empty for success.
 */
#include "platform/driver/driver.h"

#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/app.h"
#include "platform/device.h"
#include "platform/faults.h"
#include "platform/scene/world.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"

namespace pf {
namespace {

using nlohmann::json;
constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kStartClock = "2026-03-02T10:00:00";
constexpr int kProbeGrid = 9;  // points tried across a control, per axis

// The map is made on the first call, so AddCommand also works from another file's static
// initialiser, whatever order those run in.
std::map<std::string, Driver::Command>& Commands() {
    static std::map<std::string, Driver::Command> commands;
    return commands;
}

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

// The text after the first `n` words, as written.
std::string Rest(const std::string& line, int n) {
    // Each round skips blanks and then one word, so blanks inside the remaining text survive: "tap
    // big  door" with n = 1 gives "big  door". Too few words end the search at npos and give an
    // empty text.
    size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        pos = line.find_first_not_of(' ', pos);
        pos = line.find(' ', pos);
        if (pos == std::string::npos) return {};
    }
    return line.substr(line.find_first_not_of(' ', pos) == std::string::npos
                           ? line.size()
                           : line.find_first_not_of(' ', pos));
}

bool Number(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // strtod stops at the first character it cannot use, so "1.5" passes and "1.5s" does not. An
    // empty text also ends at a terminator and needs its own test.
    return end && *end == 0 && !s.empty();
}

// Canvas (centre origin, y up) to the driver's pixels (top-left origin).
Vec2 ToScreen(Vec2 canvas) { return {canvas.x + kCanvasWidth / 2, kCanvasHeight / 2 - canvas.y}; }

bool OnCanvas(Vec2 c) { return std::fabs(c.x) < kCanvasWidth / 2 && std::fabs(c.y) < kCanvasHeight / 2; }

// A canvas point of `object` where the ordinary hit test gives the tap to `target`, if there is one.
std::optional<Vec2> ReachablePoint(World& world, Object& object, Component* target) {
    Rect r = object.localRect();
    const Affine& m = object.toCanvas();
    // The centre comes first, then the middles of 9 by 9 cells. These lie between 0.5 / 9 and 8.5
    // / 9 of each side, about 0.06 to 0.94, so the very edges are not tried.
    std::vector<Vec2> probes = {r.Center()};
    for (int i = 0; i < kProbeGrid; ++i)
        for (int j = 0; j < kProbeGrid; ++j)
            probes.push_back({r.x + r.w * (i + 0.5f) / kProbeGrid, r.y + r.h * (j + 0.5f) / kProbeGrid});
    for (Vec2 local : probes) {
        Vec2 c = m.Apply(local);
        if (!OnCanvas(c)) continue;
        if (Input::TargetOf(Input::HitGraphic(world, c)) == target) return c;
    }
    return std::nullopt;
}

// As ReachablePoint, but when no point is reachable each list that holds the object (innermost first) is
// scrolled to show it, as a player drags a list before tapping what it holds.
std::optional<Vec2> ReachableOrScrolled(World& world, Object& object, Component* target) {
    auto point = ReachablePoint(world, object, target);
    // Going outwards matters for nested lists: the inner one can show the object while it is
    // itself scrolled out of the outer one. The scrolling stays even when no point is found in the
    // end.
    for (Object* up = object.parent(); up && !point; up = up->parent())
        if (auto* s = up->Get<ScrollView>()) {
            s->Reveal(object);
            point = ReachablePoint(world, object, target);
        }
    return point;
}

// A list that nothing covers: the middle of its viewport goes to the list or to what it holds (or to
// nothing at all), so a button scrolled out of it can be scrolled back into reach.
bool ListOpen(World& world, Object& list) {
    Graphic* g = Input::HitGraphic(world, list.toCanvas().Apply(list.localRect().Center()));
    for (Object* o = g ? g->owner() : nullptr; o; o = o->parent())
        if (o == &list) return true;
    return g == nullptr;
}

bool Shown(const Object& o) { return o.activeInHierarchy() && !o.destroyed(); }

bool LabelShown(const Label& l) {
    if (!l.isActiveAndEnabled() || l.text().empty() || l.color.a <= 0.01f) return false;
    // A label scrolled out of its list, or off the canvas, is not seen.
    Vec2 c = l.object().toCanvas().Apply(l.object().localRect().Center());
    for (Object* up = l.owner()->parent(); up; up = up->parent()) {
        if (auto* s = up->Get<ScrollView>(); s && s->enabled())
            if (!up->localRect().Contains(up->CanvasToLocal(c))) return false;
    }
    return OnCanvas(c);
}

}  // namespace

void Driver::AddCommand(const std::string& name, Command command) { Commands()[name] = std::move(command); }

std::vector<std::function<void()>>& Driver::beforeFrame() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

Driver::Driver(std::filesystem::path dataFolder, std::function<void(App&)> boot) : boot_(std::move(boot)) {
    if (dataFolder.empty()) {
        char tmpl[] = "/tmp/rented-drive-XXXXXX";
        // mkdtemp writes the folder's name over the X's, so the template has to be a writable
        // array.
        data_ = mkdtemp(tmpl);
        ownsData_ = true;
    } else {
        data_ = std::move(dataFolder);
        std::filesystem::create_directories(data_);
    }
    // These come before the App is made, so its constructor already meets the fixed clock, network
    // state and seed.
    device::SetVirtualClock(device::ParseIsoTime(kStartClock));
    device::SetOnline(true);
    Random::Seed(1);
    app_ = std::make_unique<App>(data_, true);
}

Driver::~Driver() {
    // The App goes first, so it is gone when its folder is removed. The error code overload keeps
    // a failed removal from throwing out of a destructor.
    app_.reset();
    if (ownsData_) {
        std::error_code ignored;
        std::filesystem::remove_all(data_, ignored);
    }
}

void Driver::Boot() {
    if (boot_) boot_(*app_);
}

void Driver::Frame() {
    for (auto& hook : beforeFrame()) hook();
    app_->Step(static_cast<float>(kFrame));
}

void Driver::Wait(double seconds) {
    // Rounds to the nearest frame: 0.5 seconds make 30 frames, and less than half a frame makes
    // none. A quit request ends the wait early.
    long frames = std::lround(seconds / kFrame);
    for (long i = 0; i < frames && !device::quitRequested(); ++i) Frame();
}

void Driver::Tap(float x, float y) {
    Input::PointerDown({x, y});
    Input::PointerUp({x, y});
    Frame();
}

json Driver::Screen() {
    World& world = app_->world();
    json texts = json::array(), buttons = json::array();
    for (Label* l : world.FindComponents<Label>())
        if (LabelShown(*l)) texts.push_back(text::Strip(l->text()));
    for (Button* b : world.FindComponents<Button>()) {
        if (!b->isActiveAndEnabled() || !b->interactable()) continue;
        // A button scrolled out of view is still listed when its nearest list is open, since Press
        // and TapName can scroll to it. The plain ReachablePoint keeps this query from scrolling
        // anything itself.
        Object* list = nullptr;
        for (Object* up = b->owner()->parent(); up && !list; up = up->parent())
            if (up->Get<ScrollView>()) list = up;
        if (!ReachablePoint(world, b->object(), b) && !(list && ListOpen(world, *list))) continue;
        buttons.push_back({{"name", b->object().name()}, {"handlers", b->HandlerLabels()}});
    }
    return {{"scene", world.sceneName()}, {"texts", texts}, {"buttons", buttons}};
}

std::string Driver::Press(const Args& args) {
    if (args.size() < 2) return "press needs Class::Handler";
    std::string want = args[1];
    for (size_t i = 2; i < args.size(); ++i) want += " " + args[i];
    World& world = app_->world();
    // Loose matches count only when no label is exactly as asked: "Shop::Buy" finds "Shop::Buy 3"
    // if no button has plain "Shop::Buy", but does not find "Shop::BuyAll".
    std::vector<Button*> exact, loose;
    for (Button* b : world.FindComponents<Button>()) {
        for (auto& label : b->HandlerLabels()) {
            if (label == want)
                exact.push_back(b);
            else if (args.size() == 2 && label.rfind(want + " ", 0) == 0)
                loose.push_back(b);
        }
    }
    auto& candidates = exact.empty() ? loose : exact;
    if (candidates.empty()) return "no button shown runs " + want;
    // Stands unless a candidate is disabled; then the last disabled one tried gives the reason.
    std::string why = "button for " + want + " is covered";
    // Topmost first: the later in draw order, the more likely it is the one the player sees.
    const std::vector<Button*> topmostFirst(candidates.rbegin(), candidates.rend());
    for (Button* b : topmostFirst) {
        if (!b->interactable()) {
            why = "button \"" + b->object().name() + "\" for " + want + " is disabled";
            continue;
        }
        auto point = ReachableOrScrolled(world, b->object(), b);
        if (!point) continue;
        Vec2 s = ToScreen(*point);
        Tap(s.x, s.y);
        return {};
    }
    return why;
}

std::string Driver::TapName(const std::string& name) {
    World& world = app_->world();
    // Many windows name their parts alike ("title", "ok"): a button of that name that a player can reach
    // is the one meant, as `screen` lists it.
    for (Button* b : world.FindComponents<Button>()) {
        if (b->object().name() != name || !b->isActiveAndEnabled() || !b->interactable()) continue;
        if (auto point = ReachableOrScrolled(world, b->object(), b)) {
            Vec2 s = ToScreen(*point);
            Tap(s.x, s.y);
            return {};
        }
    }
    Object* o = world.Find(name);
    if (!o) return "no object \"" + name + "\" shown";
    // The object itself when it takes taps, else the first tap target among its children.
    std::function<Component*(Object&)> target = [&](Object& at) -> Component* {
        // Own components come before the children's, and the children are searched in order, each
        // to its full depth. Hidden children are skipped with all they hold.
        for (auto& c : at.components())
            if (dynamic_cast<PointerTarget*>(c.get()) && c->enabled()) return c.get();
        for (size_t i = 0; i < at.childCount(); ++i)
            if (Shown(*at.child(i)))
                if (Component* c = target(*at.child(i))) return c;
        return nullptr;
    };
    Component* t = target(*o);
    // Tested before looking for a point, so a disabled button is reported as such and not as
    // covered. With no target the cast gives null and the picture case below follows.
    if (auto* b = dynamic_cast<Button*>(t); b && !b->interactable()) return "\"" + name + "\" is disabled";
    std::optional<Vec2> point;
    if (t) {
        point = ReachableOrScrolled(world, t->object(), t);
    } else {
        // A plain picture: any point where it is the topmost graphic.
        Rect r = o->localRect();
        // Here i = 10 is column 1, row 1, and i = 40 is the middle cell. A hit on a graphic inside
        // the object counts as well, through the climb over its parents.
        for (int i = 0; i < kProbeGrid * kProbeGrid && !point; ++i) {
            const int column = i % kProbeGrid, row = i / kProbeGrid;  // the probes go row by row
            Vec2 c = o->toCanvas().Apply({r.x + r.w * (static_cast<float>(column) + 0.5f) / kProbeGrid,
                                          r.y + r.h * (static_cast<float>(row) + 0.5f) / kProbeGrid});
            Graphic* g = Input::HitGraphic(world, c);
            for (Object* up = g ? g->owner() : nullptr; up; up = up->parent())
                if (up == o) point = c;
        }
    }
    if (!point) return "\"" + name + "\" is covered";
    Vec2 s = ToScreen(*point);
    Tap(s.x, s.y);
    return {};
}

std::string Driver::Type(const std::string& text) {
    InputField* field = Input::focused();
    // A focused field that is no longer shown does not count. In its place the first usable field
    // that can be reached is tapped before the text is sent.
    if (!field || !field->isActiveAndEnabled()) {
        field = nullptr;
        for (InputField* f : app_->world().FindComponents<InputField>())
            if (f->isActiveAndEnabled() && f->interactable && ReachablePoint(app_->world(), f->object(), f)) {
                field = f;
                break;
            }
        if (!field) return "no input field shown";
        // The search above found a point and nothing has moved since, so this one has a value.
        auto point = ReachablePoint(app_->world(), field->object(), field);
        Vec2 s = ToScreen(*point);
        Tap(s.x, s.y);
    }
    Input::TextTyped(text);
    Frame();
    return {};
}

std::string Driver::Expect(const Args& args, const std::string& rest) {
    // expect scene NAME | expect text TEXT | expect no-text TEXT | expect button Class::Handler [ARG]
    if (args.size() < 3) return "expect what?";
    json screen = Screen();
    const std::string& what = args[1];
    // Cut from the raw line, not from args, so blanks inside the expected text stay: "expect text
    // Game  over" gives "Game  over".
    std::string value = Rest(rest, 2);
    auto hasText = [&] {
        for (auto& t : screen["texts"])
            if (t.get<std::string>().find(value) != std::string::npos) return true;
        return false;
    };
    if (what == "scene")
        return screen["scene"] == value ? "" : "scene is " + screen["scene"].get<std::string>();
    if (what == "text") return hasText() ? "" : "no text \"" + value + "\" shown";
    if (what == "no-text") return hasText() ? "text \"" + value + "\" is shown" : "";
    if (what == "button") {
        for (auto& b : screen["buttons"])
            for (auto& h : b["handlers"])
                if (h.get<std::string>() == value || h.get<std::string>().rfind(value + " ", 0) == 0)
                    return "";
        return "no button runs " + value;
    }
    // Further expectations are registered under a name with a blank in it. Execute looks up a
    // single word, so they cannot be run as plain commands. The reply is thrown away; only the
    // error text counts.
    if (Commands().count("expect " + what)) {
        json reply;
        return Commands()["expect " + what](*this, args, reply);
    }
    return "unknown expectation \"" + what + "\"";
}

json Driver::Execute(const std::string& line) {
    Args args = Split(line);
    json reply = {{"ok", true}};
    auto fail = [&](const std::string& error) { return json{{"ok", false}, {"error", error}}; };
    if (args.empty()) return reply;
    const std::string& cmd = args[0];
    double n = 0;
    // Exceptions derived from std::exception become a failed reply, so one bad command does not
    // end the session.
    try {
        if (cmd == "boot") {
            if (app_->booted()) return fail("already booted");
            Boot();
        } else if (cmd == "wait") {
            if (args.size() != 2 || !Number(args[1], n) || n < 0) return fail("wait needs seconds");
            if (!app_->booted()) return fail("boot first");
            Wait(n);
        } else if (cmd == "touch") {
            double x, y;
            if (args.size() != 3 || !Number(args[1], x) || !Number(args[2], y))
                return fail("touch needs X Y");
            Tap(static_cast<float>(x), static_cast<float>(y));
        } else if (cmd == "drag") {
            double v[4];
            if (args.size() != 5) return fail("drag needs X Y X2 Y2");
            for (int i = 0; i < 4; ++i)
                if (!Number(args[i + 1], v[i])) return fail("drag needs numbers");
            // One frame after the press, one after each of 12 moves and one after the release make
            // 14. From 0 to 120 the moves go 10, 20 and so on, and the last lands on the end
            // point.
            constexpr int kSteps = 12;
            Input::PointerDown({static_cast<float>(v[0]), static_cast<float>(v[1])});
            Frame();
            for (int i = 1; i <= kSteps; ++i) {
                Input::PointerMove({static_cast<float>(v[0] + (v[2] - v[0]) * i / kSteps),
                                    static_cast<float>(v[1] + (v[3] - v[1]) * i / kSteps)});
                Frame();
            }
            Input::PointerUp({static_cast<float>(v[2]), static_cast<float>(v[3])});
            Frame();
        } else if (cmd == "press") {
            if (auto e = Press(args); !e.empty()) return fail(e);
        } else if (cmd == "tap") {
            if (args.size() < 2) return fail("tap needs a name");
            if (auto e = TapName(Rest(line, 1)); !e.empty()) return fail(e);
        } else if (cmd == "type") {
            if (auto e = Type(Rest(line, 1)); !e.empty()) return fail(e);
        } else if (cmd == "back") {
            Input::KeyPressed(Key::Escape);
            Frame();
        } else if (cmd == "screen") {
            json s = Screen();
            for (auto& [k, v] : s.items()) reply[k] = v;
        } else if (cmd == "shot") {
            if (args.size() != 2) return fail("shot needs a file");
            if (!app_->Shot(args[1])) return fail("could not write " + args[1]);
        } else if (cmd == "faults") {
            reply["faults"] = Faults();
        } else if (cmd == "seed") {
            if (args.size() != 2 || !Number(args[1], n)) return fail("seed needs a number");
            Random::Seed(static_cast<uint32_t>(n));
        } else if (cmd == "clock") {
            int64_t t = args.size() == 2 ? device::ParseIsoTime(args[1]) : -1;
            if (t < 0) return fail("clock needs a time like 2026-04-01T09:00:00");
            device::SetVirtualClock(t);
        } else if (cmd == "net") {
            if (args.size() != 2 || (args[1] != "on" && args[1] != "off")) return fail("net on|off");
            device::SetOnline(args[1] == "on");
        } else if (auto it = Commands().find(cmd); it != Commands().end()) {
            // Looked up last, so a registered command cannot replace a built-in one. It may add
            // fields to the reply, which are dropped when it returns an error.
            if (auto e = it->second(*this, args, reply); !e.empty()) return fail(e);
        } else {
            return fail("unknown command \"" + cmd + "\"");
        }
    } catch (const std::exception& e) {
        return fail(std::string("error: ") + e.what());
    }
    return reply;
}

int Driver::RunInteractive() {
    std::string line;
    // A failed command is only reported, and the result is 0 either way. std::endl flushes, so a
    // program reading the replies through a pipe gets each one at once.
    while (std::getline(std::cin, line)) {
        auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        std::cout << Execute(line.substr(start)).dump() << std::endl;
        if (device::quitRequested()) break;
    }
    return 0;
}

int Driver::RunScript(const std::filesystem::path& script, int fromLine, const std::string& self) {
    // Lines of the script and its includes, each with where it came from.
    struct Line {
        std::string text;
        std::string where;
        int number;
    };
    // The script and its includes are flattened into this list before anything runs. fromLine is
    // an index into it, not a line number of a file, so a restart relies on the files reading the
    // same again.
    std::vector<Line> lines;
    std::function<bool(const std::filesystem::path&, int)> read = [&](const std::filesystem::path& file,
                                                                      int depth) {
        std::ifstream in(file);
        if (!in) return false;
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            auto start = text.find_first_not_of(" \t");
            if (start == std::string::npos || text[start] == '#') continue;
            text = text.substr(start);
            while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.pop_back();
            // At depth 8 an include is no longer followed but kept as an ordinary line, which puts
            // a bound on a file that includes itself.
            if (text.rfind("include ", 0) == 0 && depth < 8) {
                // Relative to the including file, not to the working folder.
                auto inc = file.parent_path() / Rest(text, 1);
                if (!read(inc, depth + 1)) {
                    // Kept as a line to run, so the commands before it still run and the error is
                    // reported with its file and line.
                    lines.push_back({"fail cannot include " + inc.string(), file.string(), number});
                }
                continue;
            }
            lines.push_back({text, file.string(), number});
        }
        return true;
    };
    if (!read(script, 0)) {
        std::cout << json{{"ok", false}, {"error", "cannot read " + script.string()}}.dump() << std::endl;
        return 1;
    }
    for (size_t i = static_cast<size_t>(fromLine); i < lines.size(); ++i) {
        const Line& l = lines[i];
        json reply;
        if (l.text == "restart") {
            // A new process on the same save, going on after this line.
            std::cout << json{{"ok", true}}.dump() << std::endl;
            // execv drops whatever is still buffered, so the reply must be out before it.
            std::cout.flush();
            std::string data = data_.string(), from = std::to_string(i + 1), file = script.string();
            bool own = ownsData_;
            ownsData_ = false;  // the next process inherits the folder
            // execv runs no destructors, so the App is closed by hand before the next process
            // opens the same folder.
            app_.reset();
            std::vector<std::string> argv = {self, "--data", data, "--from", from};
            // The duty to delete the folder goes along with it; otherwise a temporary folder would
            // be left behind.
            if (own) argv.emplace_back("--own-data");
            argv.push_back(file);
            std::vector<char*> cargv;
            cargv.reserve(argv.size() + 1);
            for (auto& a : argv) cargv.push_back(a.data());
            cargv.push_back(nullptr);
            execv(self.c_str(), cargv.data());
            std::perror("restart");
            return 1;
        }
        if (l.text.rfind("fail ", 0) == 0) {
            reply = {{"ok", false}, {"error", l.text.substr(5)}};
        } else if (l.text.rfind("expect ", 0) == 0) {
            std::string e = Expect(Split(l.text), l.text);
            reply = e.empty() ? json{{"ok", true}} : json{{"ok", false}, {"error", e}};
        } else {
            reply = Execute(l.text);
        }
        // A failure prints two lines: this reply, then a report with the place in the script and
        // the screen as it stood. The run stops there.
        std::cout << reply.dump() << std::endl;
        if (!reply["ok"].get<bool>()) {
            json report = {{"ok", false},      {"error", reply["error"]}, {"file", l.where},
                           {"line", l.number}, {"command", l.text},       {"screen", Screen()}};
            std::cout << report.dump() << std::endl;
            return 1;
        }
    }
    // Even when each command passed, recorded faults fail the run.
    if (!Faults().empty()) {
        std::cout << json{{"ok", false}, {"error", "the run ended with faults"}, {"faults", Faults()}}.dump()
                  << std::endl;
        return 1;
    }
    return 0;
}

}  // namespace pf
