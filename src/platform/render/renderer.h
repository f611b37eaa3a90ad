// Draws the world with an SDL renderer: a window's (accelerated where there is a GPU) or a software one on a
// surface (the driver's shots, benchmarks). Text and SVG are rasterised at the real pixel size once and kept
// in a cache of bounded size. The picture persists between frames: each frame's draws are listed, compared
// with the last frame's, and only the pixels under what changed are drawn again; a frame in which nothing
// visible changed is neither drawn nor shown.
#pragma once

#include <SDL.h>

#include <deque>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/painter.h"

namespace pf {

class World;

class Renderer : public Painter {
  public:
    // `surface`: the software renderer's target, when drawing off screen. `window`: the window that a
    // software renderer draws into directly, so that only the changed rectangles are sent to the screen.
    explicit Renderer(SDL_Renderer* sdl, SDL_Surface* surface = nullptr, SDL_Window* window = nullptr);
    ~Renderer() override;

    // Letterboxes the 9:16 canvas into an output of this many pixels.
    void SetOutputSize(int width, int height);
    // The output lost its pixels (a resize, an expose): the next draw paints and shows everything.
    void Invalidate() { whole_ = true; }
    // Draws what changed since the last draw (everything when forced); true when any pixel may have changed.
    bool Draw(World& world, bool force = false);
    // Whether a control's size is still changing, so that the next frames must be drawn until it holds.
    bool settling() const { return settling_; }
    // Shows a window's frame after a Draw that returned true.
    void Present();
    SDL_Rect viewport() const { return viewport_; }
    float pixelsPerCanvasUnit() const { return scale_; }
    // Screen pixels to canvas units from the top left (0..1080, 0..1920).
    Vec2 ScreenToCanvasTopLeft(float x, float y) const;
    // Canvas units (centre origin, y up) to output pixels.
    Vec2 CanvasToPixels(Vec2 canvas) const;

    void DrawImage(const ImageDraw& d) override;
    void DrawText(const TextDraw& d) override;
    void PushClip(Rect r) override;
    void PopClip() override;

    // Rasterises what a tree that is not shown yet would draw, so that it shows at once when it comes (the
    // title's pictures while the logos play). Nothing is painted and nothing of the frame changes.
    void Prepare(Object& root);

    void DropCache();
    // A new scene shows: rasters that none of the last kKeptVisits scenes drew are let go.
    void BeginVisit();
    size_t cacheBytes() const { return cacheBytes_; }
    // Pixels drawn by the last Draw, for the benchmarks.
    long paintedPixels() const { return painted_; }
    // Pixels of pictures and texts put down by the last Draw, each layer counted: what painting costs.
    long layeredPixels() const { return layered_; }
    // Bytes of rasters made since the start: each leaves freed working memory behind.
    size_t rasterisedBytes() const { return rasterised_; }
    // Enough for the screens a player moves between (the busiest home keeps about 7 MiB at 540 x 960).
    static constexpr size_t kCacheBudget = 24u << 20;
    // Rasters are kept for the scenes of this many visits, the one showing included (the home and three
    // places visited from it in turn): a scene left and come back to is drawn at once, while what comes and
    // goes (the home's rotating tips and talk lines) does not pile up over a long game.
    static constexpr size_t kKeptVisits = 8;

  private:
    // What a cached raster is filed under: a sprite's serial and pixel size, or a text with its whole look.
    struct Key {
        uint64_t sprite = 0;  // 0 for text
        int w = 0, h = 0;
        std::string text;
        float look[10] = {};
        uint32_t flags = 0;
        bool operator==(const Key& o) const;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        int boxX = 0, boxY = 0;  // texts: where the box's top-left lies in the raster
        bool opaque = false;
        SDL_Rect inner{};     // pictures: where every pixel is opaque, in the raster's pixels
        uint64_t serial = 0;  // unique per raster ever made: what frames are compared by
        uint64_t usedInDraw = 0;
        size_t bytes = 0;
        std::list<const Key*>::iterator age;
        // Copies with their tint and alpha put in, by those (software only; see Faded).
        std::vector<std::pair<SDL_Color, SDL_Texture*>> faded;
    };
    // One draw of a frame, in target pixels.
    struct Command {
        const void* who = nullptr;  // the control that drew it, with `part` the draw's number among its own
        int part = 0;
        uint64_t serial = 0;
        SDL_Texture* texture = nullptr;
        bool geometry = false;
        bool blend = true;
        SDL_Color mod{255, 255, 255, 255};
        SDL_Rect src{}, dst{};                                           // copies
        int firstVertex = 0, vertices = 0, firstIndex = 0, indices = 0;  // geometry, in the frame's pools
        SDL_Rect clip{}, bounds{};  // bounds: the pixels it may touch, within the clip
        SDL_Rect cover{};           // the pixels it paints whatever lies under them: what it hides
        bool prefaded = false;      // the texture is a faded copy, drawn as it is; `mod` says how it was made
    };
    // A rectangle to paint again, from a draw of the frame shown (`old`) or of the next, at that index.
    struct Damage {
        SDL_Rect rect;
        SDL_Rect clip;
        int index;
        bool old;
    };
    // A draw the same in both frames that hides what lies under `cover`, at its index in each.
    struct Occluder {
        SDL_Rect cover;
        int index, oldIndex;
    };
    struct Frame {
        std::vector<Command> commands;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        void Clear();
    };

    Entry* Cached(const Key& key, RasterMemo* memo, const std::function<SDL_Surface*(Entry&)>& make);
    void Evict();
    void SortAges();
    void ForgetLeastRecent();
    SDL_FPoint ToPixels(Vec2 canvas) const;
    void EnsureCanvas();
    void Copy(const Entry& e, SDL_Rect src, SDL_FPoint tl, SDL_FPoint br, Color color);
    SDL_Texture* Faded(const Entry& e, SDL_Color mod);
    void Quad(const Entry& e, SDL_FRect src, const Vec2 corners[4], Color color);
    void Geometry(const Entry& e, const SDL_Vertex* v, int n, const int* idx, int ni, bool blend);
    Command& Add(const Entry& e, bool blend);
    void Walk(class Object& o);
    void FindDamage();
    void AddDamage(const Command& c, int index, bool old);
    int ShownIndexOf(const Command& c, int expected);
    void DropHidden();
    void GroupCrowds();
    void MergeNeighbours();
    void Paint();
    void Issue(const Command& c, const SDL_Rect& within);
    bool SameDraw(const Command& a, const Frame& fa, const Command& b, const Frame& fb) const;

    SDL_Renderer* sdl_;
    SDL_Surface* surface_;
    SDL_Window* window_;
    SDL_Texture* canvas_ = nullptr;  // accelerated windows draw into this and copy it to the screen
    bool persistent_ = false;        // whether the target keeps its pixels from one draw to the next
    SDL_Rect viewport_{0, 0, 540, 960};
    SDL_Point origin_{0, 0};  // where the canvas's top-left lies in the target
    float scale_ = 0.5f;
    uint64_t drawnStamp_ = 0;
    uint64_t draws_ = 0;
    bool whole_ = true;
    bool settling_ = false;  // a control's size is still changing: draw again until it holds
    bool shownWhole_ = false;
    long painted_ = 0;
    long layered_ = 0;
    std::unordered_map<Key, Entry, KeyHash> cache_;
    std::list<const Key*> ages_;  // most recent first, once SortAges has run
    size_t cacheBytes_ = 0;
    size_t rasterised_ = 0;
    std::deque<uint64_t> visits_;  // the first draw of each of the last visits
    uint64_t lastSerial_ = 0;
    // Stands for this renderer's cache as it is: it changes whenever a raster is let go, so a control's memo
    // of its raster (RasterMemo) holds only while it matches.
    uint64_t cacheStamp_;
    Key probe_;  // reused for look-ups, so that finding a cached text does not allocate
    std::vector<SDL_Rect> clips_;
    Frame shown_, next_;
    const void* who_ = nullptr;
    int part_ = 0;
    std::vector<SDL_Rect> damage_;
    std::vector<Damage> found_;
    std::vector<Occluder> occluders_;
    std::vector<bool> kept_;  // which draws of the shown frame are in the next one too
    struct PartKey {
        const void* who;
        int part;
        bool operator==(const PartKey&) const = default;
    };
    struct PartHash {
        size_t operator()(const PartKey& k) const {
            return std::hash<const void*>()(k.who) ^ (static_cast<size_t>(k.part) * 0x9e3779b97f4a7c15ull);
        }
    };
    std::unordered_map<PartKey, int, PartHash> shownIndex_;  // each draw of the shown frame, by its control
    bool indexed_ = false;                                   // whether shownIndex_ holds the shown frame
};

}  // namespace pf
