#include "platform/app.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <malloc.h>

#include "platform/audio/mixer.h"
#include "platform/device.h"
#include "platform/faults.h"
#include "platform/render/renderer.h"
#include "platform/scene/loader.h"
#include "platform/scene/resources.h"
#include "platform/store/pref_store.h"
#include "platform/ui/input.h"
#include "platform/ui/input_field.h"

namespace pf {
namespace {
App* gApp = nullptr;
constexpr int kShotWidth = 540, kShotHeight = 960;
constexpr double kFrameSeconds = 1.0 / 60.0;
// While nobody touches the game, what moves by itself (the walkers, a fade, a pulse) is drawn at most 24
// times a second, as films are, which shows such slow movements smoothly at well under half the cost of an
// idle screen at 60. A touch, and
// the moment after it (a list still gliding, a button springing back), is drawn at 60.
constexpr double kIdleFrameSeconds = 1.0 / 24.0;
constexpr double kLivelyAfterInput = 1.0;
// The longest the window sleeps between frames, however quiet the world: the frame hooks that do not say when
// they next show a change (Component::QuietFor) are never further behind than this. It is no longer than the
// longest step the world takes at once (a tenth of a second), with room for a late wake, so no time is
// dropped.
constexpr double kLongestSleep = 0.08;
constexpr size_t kTrimAfterBytes = 1u << 20;
// The longest stretch of play on one screen between two copies of the save: what a damaged file can cost.
constexpr float kCopyEverySeconds = 120;
constexpr int kSecondWindowShift = 64;
// Every thread allocates from the one heap that malloc_trim hands back: the threads that draw large pictures
// in bands would otherwise each keep a heap of their own, whose free top (most of a megabyte each) no trim
// reaches. They allocate little while they draw, so sharing costs them little.
void ShareOneHeap() { mallopt(M_ARENA_MAX, 1); }
}  // namespace

PrefStore& Prefs() { return gApp->store(); }
App* App::Current() { return gApp; }

App::App(const std::filesystem::path& dataFolder, bool headless) : headless_(headless) {
    gApp = this;
    ShareOneHeap();
    device::SetHeadless(headless);
    device::SetDataFolder(dataFolder.string());
    if (headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) Log(std::string("video: ") + SDL_GetError());
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    audio::SetFaultSink([](const std::string& message) { Fault(message); });
    store_ = std::make_unique<PrefStore>(dataFolder);
    if (!store_->openNotice().empty()) Log("save: " + store_->openNotice());
    world_ = std::make_unique<World>();
    world_->onEndOfFrame = [this] { CommitSave(); };
    world_->onInput = [this] { Input::Process(*world_); };
    if (headless) {
        target_ = SDL_CreateRGBSurfaceWithFormat(0, kShotWidth, kShotHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl_ = SDL_CreateSoftwareRenderer(target_);
        renderer_ = std::make_unique<Renderer>(sdl_, target_);
        renderer_->SetOutputSize(kShotWidth, kShotHeight);
    }
}

App::~App() {
    Shutdown();
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (target_) SDL_FreeSurface(target_);
    if (window_) SDL_DestroyWindow(window_);
    world_.reset();
    store_.reset();
    Input::Reset();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    if (gApp == this) gApp = nullptr;
}

void App::Shutdown() {
    if (shutDown_ || !world_) return;
    shutDown_ = true;
    world_->Shutdown();
    CommitSave();
    store_->KeepCopy();
}

void App::Boot(const std::string& firstScene) {
    booted_ = true;
    if (!headless_ && !window_) {
        // The window shows its ground at once; loading the first scene (fonts, the picture library) follows.
        OpenWindow();
        if (renderer_->Draw(*world_, true)) renderer_->Present();
    }
    world_->LoadSceneNow(firstScene);
    // The save's own trouble (damaged and restored, or in use by another game) is told once the game can show
    // it.
    if (!store_->openNotice().empty() && onSaveNotice) onSaveNotice(store_->openNotice());
}

void App::CommitSave() {
    if (!store_->pending()) return;
    store_->Commit();
    if (store_->failing() && !saveFailing_ && onSaveNotice) onSaveNotice(store_->failureNotice());
    saveFailing_ = store_->failing();
}

void App::Step(float seconds) {
    world_->Frame(seconds);
    device::AdvanceVirtualClock(seconds);
    sinceCopy_ += seconds;
    const bool newScene = world_->sceneName() != steppedScene_;
    if (newScene) {
        // A scene change frees much at once: hand the pages back, so the game's size stays that of one
        // screen however long it is played.
        steppedScene_ = world_->sceneName();
        if (renderer_) renderer_->BeginVisit();
        malloc_trim(0);
        // While nothing is saved the player is told so again on every screen they reach.
        if (!store_->saving() && onSaveNotice) onSaveNotice(store_->openNotice());
    }
    // A copy of the save at every scene change and every few minutes on one screen: a damaged file then
    // costs no more than that. While a write is failing the copy waits for it.
    if ((newScene || sinceCopy_ >= kCopyEverySeconds) && !store_->pending()) {
        store_->KeepCopy();
        sinceCopy_ = 0;
    }
}

bool App::Render(bool force) { return renderer_ && renderer_->Draw(*world_, force); }

bool App::Shot(const std::string& file) {
    if (!renderer_ || !target_) return false;
    renderer_->Draw(*world_, true);
    return IMG_SavePNG(target_, file.c_str()) == 0;
}

namespace {
// Linux lists its graphics devices here; without one, OpenGL could only be drawn by the processor, and even
// trying it maps tens of megabytes of its libraries for good.
bool HasGraphicsDevice() {
#ifdef __linux__
    std::error_code ignored;
    return std::filesystem::exists("/dev/dri", ignored);
#else
    return true;
#endif
}

// Whether an accelerated renderer is OpenGL drawn by the processor (a machine without a graphics card): that
// costs about twice the memory and ten times the time of painting only what changed into the window's pixels.
bool DrawnByProcessor(SDL_Renderer* sdl) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdl, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = get ? reinterpret_cast<const char*>(get(kGlRenderer)) : nullptr;
    if (!name) return false;
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer"})
        if (std::strstr(name, cpu)) return true;
    return false;
}
}  // namespace

void App::OpenWindow() {
    // The window fits the desktop at 9:16 and may be resized; the canvas letterboxes inside it.
    SDL_Rect usable{0, 0, 540, 960};
    SDL_GetDisplayUsableBounds(0, &usable);
    int h = std::max(480, static_cast<int>(usable.h * 0.92));
    int w = h * 9 / 16;
    // A second copy of the game (its save held by the first) opens beside the first, not hidden on top of it.
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (store_->opened() == Opened::Locked) {
        x = usable.x + std::max(0, (usable.w - w) / 2) + kSecondWindowShift;
        y = usable.y + std::max(0, (usable.h - h) / 2) + kSecondWindowShift;
    }
    window_ = SDL_CreateWindow("租来的四年", x, y, w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (HasGraphicsDevice())
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (sdl_ && DrawnByProcessor(sdl_)) {
        SDL_DestroyRenderer(sdl_);
        sdl_ = nullptr;
    }
    if (!sdl_) {
        // The window's own pixels, not a texture of another renderer that would draw them by processor too.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    // A software renderer draws into the window's own pixels, which persist, so only what changed is sent.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl_, &info);
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    renderer_ = std::make_unique<Renderer>(sdl_, nullptr, software ? window_ : nullptr);
    int pw, ph;
    SDL_GetRendererOutputSize(sdl_, &pw, &ph);
    renderer_->SetOutputSize(pw, ph);
}

void App::PumpEvents(bool& quit) {
    SDL_Event e;
    int ww, wh, pw, ph;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(sdl_, &pw, &ph);
    const float dpi = ww > 0 ? static_cast<float>(pw) / ww : 1;
    auto canvas = [&](int x, int y) { return renderer_->ScreenToCanvasTopLeft(x * dpi, y * dpi); };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEWHEEL:
            case SDL_KEYDOWN:
            case SDL_TEXTINPUT:
            case SDL_TEXTEDITING:
                lastInput_ = SDL_GetPerformanceCounter();
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.state & SDL_BUTTON_LMASK) lastInput_ = SDL_GetPerformanceCounter();
                break;
            default:
                break;
        }
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    SDL_GetRendererOutputSize(sdl_, &pw, &ph);
                    renderer_->SetOutputSize(pw, ph);
                    renderer_->Invalidate();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) Input::PointerDown(canvas(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) Input::PointerUp(canvas(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.state & SDL_BUTTON_LMASK) Input::PointerMove(canvas(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL: {
                int mx, my;
                SDL_GetMouseState(&mx, &my);
                Input::Wheel(static_cast<float>(e.wheel.y), canvas(mx, my));
                break;
            }
            case SDL_KEYDOWN: {
                SDL_Keycode k = e.key.keysym.sym;
                if (k == SDLK_ESCAPE || k == SDLK_AC_BACK)
                    Input::KeyPressed(Key::Escape);
                else if (k == SDLK_SPACE)
                    Input::KeyPressed(Key::Space);
                else if (k == SDLK_RETURN || k == SDLK_KP_ENTER)
                    Input::KeyPressed(Key::Enter);
                else if (k == SDLK_BACKSPACE)
                    Input::KeyPressed(Key::Backspace);
                else if (k == SDLK_v && (e.key.keysym.mod & KMOD_CTRL))
                    Input::KeyPressed(Key::Paste);
                break;
            }
            case SDL_TEXTINPUT:
                Input::TextTyped(e.text.text);
                break;
            case SDL_TEXTEDITING:
                Input::Composition(e.edit.text);
                break;
            default:
                break;
        }
    }
}

bool App::Lively() const {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    return Input::pointerHeld() ||
           (lastInput_ != 0 &&
            static_cast<double>(SDL_GetPerformanceCounter() - lastInput_) / freq < kLivelyAfterInput);
}

void App::PrepareScene(const std::string& name) {
    LoadedScene copy;
    if (!LoadSceneFile(name, copy)) return;
    for (auto& root : copy.roots) renderer_->Prepare(*root);
}

void App::SleepUntilNextFrame(uint64_t frameStart, bool drew) {
    // The rest of the frame at least: 1/60 s while the player touches the game, 1/24 s while not. After a
    // frame that changed nothing on screen, until whatever comes first: the world's next due call, routine or
    // animation step, the longest sleep, or an event (a tap wakes the loop at once). The next frame then
    // steps the world by all the time that passed, so logic and animations keep their pace; what moves on
    // every frame (a walker, a drag) keeps the loop at the frame rate.
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    const double used = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / freq;
    const bool lively = Lively();
    const double frame = lively ? kFrameSeconds : kIdleFrameSeconds;
    double rest = frame - used;
    if (!drew && !renderer_->settling())
        rest = std::max(rest, std::min(world_->QuietFor(), kLongestSleep) - used);
    if (rest <= 0) return;
    // While touched, the short rest of a frame is slept whole, so a stream of pointer moves cannot hurry the
    // loop past 60 a second; otherwise any event ends the sleep. Rounded up: waking a little early would only
    // run a frame that still shows nothing.
    const double awake = lively ? std::clamp(kFrameSeconds - used, 0.0, rest) : 0.0;
    if (awake > 0) SDL_Delay(static_cast<Uint32>(awake * 1000));
    if (rest - awake > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil((rest - awake) * 1000)));
}

int App::Run() {
    if (!booted_) return 1;
    if (!window_) OpenWindow();
    bool quit = false;
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!quit && !device::quitRequested()) {
        Uint64 start = SDL_GetPerformanceCounter();
        double elapsed = (start - last) / freq;
        last = start;
        PumpEvents(quit);
        Step(static_cast<float>(elapsed));
        if (InputField* f = Input::focused(); f && f->owner()) {
            // The input method's candidate list opens under the field being typed in (window coordinates).
            const Object& o = f->object();
            Rect local = o.localRect();
            Vec2 tl = renderer_->CanvasToPixels(o.toCanvas().Apply({local.x, local.y + local.h}));
            Vec2 br = renderer_->CanvasToPixels(o.toCanvas().Apply({local.x + local.w, local.y}));
            int ww, wh, pw, ph;
            SDL_GetWindowSize(window_, &ww, &wh);
            SDL_GetRendererOutputSize(sdl_, &pw, &ph);
            const float k = pw > 0 ? static_cast<float>(ww) / pw : 1;
            SDL_Rect r{static_cast<int>(tl.x * k), static_cast<int>(tl.y * k),
                       static_cast<int>((br.x - tl.x) * k), static_cast<int>((br.y - tl.y) * k)};
            SDL_SetTextInputRect(&r);
        }
        const bool drew = renderer_->Draw(*world_);
        if (drew) {
            renderer_->Present();
        } else if (renderer_->rasterisedBytes() - trimmedAt_ > kTrimAfterBytes) {
            // Idle after new rasters: hand back the working memory that making them left behind.
            trimmedAt_ = renderer_->rasterisedBytes();
            malloc_trim(0);
        }
        SleepUntilNextFrame(start, drew);
    }
    Shutdown();
    return 0;
}

}  // namespace pf
