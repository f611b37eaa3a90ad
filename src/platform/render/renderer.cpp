#include "platform/render/renderer.h"

#include <atomic>
#include <cstring>
#include <tuple>

#include "platform/faults.h"
#include "platform/render/raster.h"
#include "platform/scene/world.h"
#include "platform/text/text.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_view.h"

namespace pf {
namespace {

// The faded copies one raster keeps at most: more than the steps of an animated alpha.
constexpr size_t kMostFadedCopies = 40;
constexpr SDL_Color kGround = {0xf6, 0xe3, 0xbf, 255};
constexpr SDL_Color kLetterbox = {0x4a, 0x34, 0x28, 255};  // the ink colour, so the bars look meant
// A size that has held this many frames is taken as settled and rasterised exactly.
constexpr int kSettleFrames = 2;
// Beyond this many changed rectangles, or this share of the screen, the whole screen is painted at once.
constexpr size_t kMostDamageRects = 24;
constexpr double kMostDamageShare = 0.6;
// A picture's bottom edge this close to upright (in canvas units) is a picture turned by a quarter.
constexpr float kQuarterTurnSlack = 1e-3f;
// Two changed rectangles are painted as one when that adds no more than this many pixels.
constexpr long kMergeSlack = 2048;
// A clipped view with at least this many changed rectangles may be painted as their bounding box.
constexpr size_t kCrowd = 8;
// A draw hides what lies under it only over this many pixels or more: smaller ones are not worth the look.
constexpr long kLeastCover = 32L * 32;

// NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative; drawn pictures are held to these values
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

bool AxisAligned(const Affine& m) {
    return std::fabs(m.b) < 1e-5f && std::fabs(m.c) < 1e-5f && m.a > 0 && m.d > 0;
}

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }
long Area(const SDL_Rect& r) { return Empty(r) ? 0 : static_cast<long>(r.w) * r.h; }

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out;
    if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
    return out;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return !Empty(outer) && outer.x <= inner.x && outer.y <= inner.y &&
           outer.x + outer.w >= inner.x + inner.w && outer.y + outer.h >= inner.y + inner.h;
}

SDL_Rect Bounding(const std::vector<SDL_Rect>& rects) {
    SDL_Rect box = rects.front();
    for (const SDL_Rect& r : rects) box = Union(box, r);
    return box;
}

// The parts of `r` outside `cover`, as up to four bands round it: above, below, left and right.
int Subtract(const SDL_Rect& r, const SDL_Rect& cover, SDL_Rect out[4]) {
    SDL_Rect in;
    if (!SDL_IntersectRect(&r, &cover, &in)) {
        out[0] = r;
        return 1;
    }
    const int right = r.x + r.w, bottom = r.y + r.h, inRight = in.x + in.w, inBottom = in.y + in.h;
    int n = 0;
    if (in.y > r.y) out[n++] = {r.x, r.y, r.w, in.y - r.y};
    if (inBottom < bottom) out[n++] = {r.x, inBottom, r.w, bottom - inBottom};
    if (in.x > r.x) out[n++] = {r.x, in.y, in.x - r.x, in.h};
    if (inRight < right) out[n++] = {inRight, in.y, right - inRight, in.h};
    return n;
}

// Whether rectangles cover at least half of their bounding box, counted on a grid of small cells.
bool MostlyCovered(const std::vector<SDL_Rect>& rects) {
    constexpr int kCell = 8;
    const SDL_Rect box = Bounding(rects);
    const int cols = (box.w + kCell - 1) / kCell, rows = (box.h + kCell - 1) / kCell;
    std::vector<bool> cells(static_cast<size_t>(cols) * rows, false);
    size_t covered = 0;
    for (const SDL_Rect& r : rects)
        for (int y = (r.y - box.y) / kCell; y <= (r.y + r.h - 1 - box.y) / kCell; ++y)
            for (int x = (r.x - box.x) / kCell; x <= (r.x + r.w - 1 - box.x) / kCell; ++x) {
                const size_t cell = static_cast<size_t>(y) * cols + x;
                covered += !cells[cell];
                cells[cell] = true;
            }
    return covered * 2 >= cells.size();
}

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Values of a text's look that differ by less than what can be seen share one raster.
float Quantise(float v, float step) { return std::round(v / step) * step; }

// Whether every pixel of the surface is opaque: such a raster is copied without blending.
bool Opaque(SDL_Surface* s) {
    const Uint32 mask = s->format->Amask;
    if (!mask) return true;
    if (s->format->BytesPerPixel != 4) return false;
    SDL_LockSurface(s);
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & mask) != mask) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(s);
    return opaque;
}

void DestroyTextures(const auto& entry) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    for (const auto& faded : entry.faded) SDL_DestroyTexture(faded.second);
}

// Stamps are unique across every renderer of the process, so a memo made by one never matches another.
uint64_t NewCacheStamp() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

// Notes the size a control is drawn at; true when it is new or has held that size for a few frames.
bool Settled(RasterMemo* memo, float w, float h) {
    if (!memo) return true;
    const bool first = memo->w < 0;
    const bool same = std::fabs(memo->w - w) < 0.5f && std::fabs(memo->h - h) < 0.5f;
    memo->stillFrames = same ? memo->stillFrames + 1 : 0;
    memo->w = w;
    memo->h = h;
    return first || memo->stillFrames >= kSettleFrames;
}

}  // namespace

bool Renderer::Key::operator==(const Key& o) const {
    return sprite == o.sprite && w == o.w && h == o.h && flags == o.flags && text == o.text &&
           std::equal(std::begin(look), std::end(look), std::begin(o.look));
}

size_t Renderer::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<std::string>()(k.text);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(k.sprite);
    mix(static_cast<size_t>(k.w) << 20 ^ static_cast<size_t>(k.h));
    mix(k.flags);
    for (float v : k.look) mix(std::hash<float>()(v));
    return h;
}

void Renderer::Frame::Clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
}

Renderer::Renderer(SDL_Renderer* sdl, SDL_Surface* surface, SDL_Window* window)
    : sdl_(sdl), surface_(surface), window_(window), cacheStamp_(NewCacheStamp()) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
    DropCache();
    if (canvas_) SDL_DestroyTexture(canvas_);
}

void Renderer::SetOutputSize(int width, int height) {
    // The largest 9:16 rectangle that fits, centred.
    int w = width, h = width * 16 / 9;
    if (h > height) {
        h = height;
        w = height * 9 / 16;
    }
    SDL_Rect v{(width - w) / 2, (height - h) / 2, w, h};
    if (!SameRect(v, viewport_)) {
        viewport_ = v;
        scale_ = w / kCanvasWidth;
    }
    whole_ = true;
}

Vec2 Renderer::ScreenToCanvasTopLeft(float x, float y) const {
    return {(x - viewport_.x) / scale_, (y - viewport_.y) / scale_};
}

Vec2 Renderer::CanvasToPixels(Vec2 c) const {
    return {viewport_.x + (c.x + kCanvasWidth / 2) * scale_,
            viewport_.y + (kCanvasHeight / 2 - c.y) * scale_};
}

SDL_FPoint Renderer::ToPixels(Vec2 c) const {
    return {origin_.x + (c.x + kCanvasWidth / 2) * scale_, origin_.y + (kCanvasHeight / 2 - c.y) * scale_};
}

void Renderer::EnsureCanvas() {
    if (surface_ || window_) {
        // A software target keeps its pixels: the window's own surface, or the off-screen one.
        persistent_ = true;
        origin_ = {viewport_.x, viewport_.y};
        return;
    }
    // An accelerated window's back buffer is lost at every present, so the picture lives in a texture.
    int w = 0, h = 0;
    if (canvas_) SDL_QueryTexture(canvas_, nullptr, nullptr, &w, &h);
    if (!canvas_ || w != viewport_.w || h != viewport_.h) {
        if (canvas_) SDL_DestroyTexture(canvas_);
        canvas_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, viewport_.w,
                                    viewport_.h);
        whole_ = true;
    }
    persistent_ = canvas_ != nullptr;
    origin_ = canvas_ ? SDL_Point{0, 0} : SDL_Point{viewport_.x, viewport_.y};
}

bool Renderer::Draw(World& world, bool force) {
    if (!force && !whole_ && !settling_ && drawnStamp_ == DirtyStamp()) return false;
    drawnStamp_ = DirtyStamp();
    settling_ = false;
    ++draws_;
    EnsureCanvas();
    if (canvas_) SDL_SetRenderTarget(sdl_, canvas_);
    next_.Clear();
    clips_.clear();
    clips_.push_back({origin_.x, origin_.y, viewport_.w, viewport_.h});
    for (Object* root : world.roots()) Walk(*root);
    const bool whole = force || whole_ || !persistent_;
    if (whole) {
        damage_.assign(1, clips_.front());
    } else {
        FindDamage();
    }
    Paint();
    std::swap(shown_, next_);
    if (indexed_) shownIndex_.clear();
    indexed_ = false;
    if (canvas_) SDL_SetRenderTarget(sdl_, nullptr);
    shownWhole_ = whole;
    whole_ = false;
    Evict();
    return !damage_.empty();
}

void Renderer::Prepare(Object& root) {
    EnsureCanvas();
    // The tree draws into a frame of its own, which is then dropped: only the rasters it made are kept.
    Frame shown = std::move(next_);
    next_ = Frame{};
    const bool settling = settling_;
    clips_.assign(1, {origin_.x, origin_.y, viewport_.w, viewport_.h});
    Walk(root);
    clips_.clear();
    next_ = std::move(shown);
    settling_ = settling;
}

void Renderer::Present() {
    if (window_) {
        // The software renderer drew straight into the window's surface: send only what changed.
        SDL_RenderFlush(sdl_);
        if (shownWhole_)
            SDL_UpdateWindowSurface(window_);
        else
            SDL_UpdateWindowSurfaceRects(window_, damage_.data(), static_cast<int>(damage_.size()));
        return;
    }
    if (canvas_) {
        SDL_SetRenderDrawColor(sdl_, kLetterbox.r, kLetterbox.g, kLetterbox.b, 255);
        SDL_RenderSetClipRect(sdl_, nullptr);
        SDL_RenderClear(sdl_);
        SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(sdl_, canvas_, nullptr, &viewport_);
    }
    SDL_RenderPresent(sdl_);
}

void Renderer::Walk(Object& o) {
    if (!o.activeSelf() || o.destroyed()) return;
    bool clip = false;
    for (auto& c : o.components()) {
        if (!c->enabled()) continue;
        clip = clip || c->clips();
        if (!c->draws()) continue;
        auto* g = static_cast<Graphic*>(c.get());
        who_ = g;
        part_ = 0;
        g->Draw(*this);
    }
    if (clip) {
        Rect r = o.localRect();
        const Affine& m = o.toCanvas();
        Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
        PushClip({std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)});
    }
    for (size_t i = 0; i < o.childCount(); ++i) Walk(*o.child(i));
    if (clip) PopClip();
}

void Renderer::PushClip(Rect r) {
    SDL_FPoint tl = ToPixels({r.x, r.y + r.h}), br = ToPixels({r.x + r.w, r.y});
    SDL_Rect want{static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)),
                  static_cast<int>(std::ceil(br.x - tl.x)), static_cast<int>(std::ceil(br.y - tl.y))};
    clips_.push_back(Intersect(clips_.back(), want));
}

void Renderer::PopClip() {
    if (clips_.size() > 1) clips_.pop_back();
}

// ---- what changed since the last frame

bool Renderer::SameDraw(const Command& a, const Frame& fa, const Command& b, const Frame& fb) const {
    if (a.serial != b.serial || a.geometry != b.geometry || a.blend != b.blend || !SameColor(a.mod, b.mod) ||
        !SameRect(a.clip, b.clip))
        return false;
    if (!a.geometry) return SameRect(a.src, b.src) && SameRect(a.dst, b.dst);
    return a.vertices == b.vertices && a.indices == b.indices &&
           std::memcmp(&fa.vertices[a.firstVertex], &fb.vertices[b.firstVertex],
                       sizeof(SDL_Vertex) * a.vertices) == 0 &&
           std::equal(&fa.indices[a.firstIndex], &fa.indices[a.firstIndex] + a.indices,
                      &fb.indices[b.firstIndex]);
}

void Renderer::FindDamage() {
    // A draw that is new, gone, changed, or now in another order among the others marks its pixels, old and
    // new. The draws that stay form one sequence in both frames, so where two of them overlap nothing moved.
    found_.clear();
    occluders_.clear();
    kept_.assign(shown_.commands.size(), false);
    int lastKept = -1, expected = 0;
    for (int i = 0; i < static_cast<int>(next_.commands.size()); ++i) {
        const Command& c = next_.commands[i];
        const int j = ShownIndexOf(c, expected);
        if (j < 0) {
            AddDamage(c, i, false);
            continue;
        }
        expected = j + 1;
        const Command& old = shown_.commands[j];
        kept_[j] = true;
        if (j < lastKept || !SameDraw(c, next_, old, shown_)) {
            AddDamage(c, i, false);
            AddDamage(old, j, true);
            continue;
        }
        lastKept = j;
        if (!Empty(c.cover)) occluders_.push_back({c.cover, i, j});
    }
    for (size_t j = 0; j < kept_.size(); ++j)
        if (!kept_[j]) AddDamage(shown_.commands[j], static_cast<int>(j), true);
    DropHidden();
    GroupCrowds();

    damage_.clear();
    for (const Damage& d : found_)
        if (!Empty(d.rect)) damage_.push_back(d.rect);
    if (damage_.size() > kMostDamageRects * 4) damage_.assign(1, Bounding(damage_));
    MergeNeighbours();
    if (damage_.size() > kMostDamageRects) damage_.assign(1, Bounding(damage_));
    const SDL_Rect all = clips_.front();
    long area = 0;
    for (const SDL_Rect& r : damage_) area += Area(r);
    if (area > kMostDamageShare * Area(all)) damage_.assign(1, all);
}

int Renderer::ShownIndexOf(const Command& c, int expected) {
    // Most frames draw what the last one drew, in the same order: the draw after the last one found is tried
    // first, and the shown frame is indexed only when that guess fails.
    const auto& shown = shown_.commands;
    if (expected < static_cast<int>(shown.size()) && shown[expected].who == c.who &&
        shown[expected].part == c.part)
        return expected;
    if (!indexed_) {
        for (size_t k = 0; k < shown.size(); ++k)
            shownIndex_[{shown[k].who, shown[k].part}] = static_cast<int>(k);
        indexed_ = true;
    }
    auto it = shownIndex_.find({c.who, c.part});
    return it == shownIndex_.end() ? -1 : it->second;
}

void Renderer::AddDamage(const Command& c, int index, bool old) {
    const SDL_Rect r = Intersect(c.bounds, clips_.front());
    if (!Empty(r)) found_.push_back({r, c.clip, index, old});
}

void Renderer::DropHidden() {
    // What changed under a draw that is the same in both frames and hides it in both cannot be seen there:
    // only the parts round that draw are painted. A cover that hides little of a change leaves it whole.
    for (size_t k = 0; k < found_.size(); ++k)
        for (const Occluder& o : occluders_) {
            const Damage d = found_[k];
            if ((d.old ? o.oldIndex : o.index) <= d.index) continue;
            const SDL_Rect hidden = Intersect(d.rect, o.cover);
            if (Area(hidden) < std::min(kLeastCover, Area(d.rect))) continue;
            SDL_Rect parts[4];
            const int n = Subtract(d.rect, o.cover, parts);
            found_[k].rect = n ? parts[0] : SDL_Rect{0, 0, 0, 0};
            for (int p = 1; p < n; ++p) found_.push_back({parts[p], d.clip, d.index, d.old});
            if (n == 0) break;
        }
}

void Renderer::GroupCrowds() {
    // Many changes in one clipped view (coins falling, a list scrolling) that cover most of their box are
    // painted as that box: one rectangle instead of a crowd that would merge into the whole screen.
    if (found_.size() <= kMostDamageRects) return;
    auto byClip = [](const Damage& a, const Damage& b) {
        return std::tie(a.clip.x, a.clip.y, a.clip.w, a.clip.h) <
               std::tie(b.clip.x, b.clip.y, b.clip.w, b.clip.h);
    };
    std::sort(found_.begin(), found_.end(), byClip);
    const size_t count = found_.size();
    for (size_t first = 0; first < count;) {
        size_t last = first;
        while (last < count && SameRect(found_[last].clip, found_[first].clip)) ++last;
        std::vector<SDL_Rect> crowd;
        for (size_t k = first; k < last; ++k)
            if (!Empty(found_[k].rect)) crowd.push_back(found_[k].rect);
        if (crowd.size() >= kCrowd && !SameRect(found_[first].clip, clips_.front()) && MostlyCovered(crowd)) {
            for (size_t k = first; k < last; ++k) found_[k].rect = {};
            found_.push_back({Bounding(crowd), found_[first].clip, 0, false});
        }
        first = last;
    }
}

void Renderer::MergeNeighbours() {
    // Neighbours merge while that costs few extra pixels, so overlapping draws are not painted twice. A
    // rectangle that grew looks again at those it passed; the order of the rectangles does not matter.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < damage_.size(); ++i)
            for (size_t j = i + 1; j < damage_.size();) {
                const SDL_Rect u = Union(damage_[i], damage_[j]);
                if (Area(u) > Area(damage_[i]) + Area(damage_[j]) + kMergeSlack) {
                    ++j;
                    continue;
                }
                damage_[i] = u;
                damage_[j] = damage_.back();
                damage_.pop_back();
                merged = true;
                j = i + 1;
            }
    }
}

void Renderer::Paint() {
    painted_ = 0;
    layered_ = 0;
    SDL_RenderSetClipRect(sdl_, nullptr);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(sdl_, &outW, &outH);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);  // opaque fills need no blending
    if (shownWhole_ || damage_.size() == 1) {
        const bool bars = !canvas_ && (viewport_.w < outW || viewport_.h < outH);
        if (bars && SameRect(damage_.front(), clips_.front())) {
            SDL_SetRenderDrawColor(sdl_, kLetterbox.r, kLetterbox.g, kLetterbox.b, 255);
            SDL_RenderClear(sdl_);
        }
    }
    for (const SDL_Rect& area : damage_) {
        SDL_RenderSetClipRect(sdl_, &area);
        // What lies under the topmost draw that hides all of the area is not painted at all.
        size_t from = next_.commands.size();
        while (from > 0 && !Contains(next_.commands[from - 1].cover, area)) --from;
        if (from == 0) {
            // The ground under everything.
            SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl_, kGround.r, kGround.g, kGround.b, 255);
            SDL_RenderFillRect(sdl_, &area);
        } else {
            --from;
        }
        for (size_t i = from; i < next_.commands.size(); ++i) {
            const Command& c = next_.commands[i];
            const SDL_Rect put = Intersect(c.bounds, area);
            if (Empty(put)) continue;
            Issue(c, area);
            layered_ += Area(put);
        }
        painted_ += Area(area);
    }
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(sdl_, nullptr);
}

void Renderer::Issue(const Command& c, const SDL_Rect& within) {
    const SDL_Rect clip = Intersect(c.clip, within);
    if (Empty(clip)) return;
    SDL_RenderSetClipRect(sdl_, &clip);
    SDL_SetTextureBlendMode(c.texture, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    if (c.prefaded) {
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture, 255);
    } else {
        SDL_SetTextureColorMod(c.texture, c.mod.r, c.mod.g, c.mod.b);
        SDL_SetTextureAlphaMod(c.texture, c.mod.a);
    }
    if (!c.geometry) {
        SDL_RenderCopy(sdl_, c.texture, &c.src, &c.dst);
        return;
    }
    SDL_RenderGeometry(sdl_, c.texture, &next_.vertices[c.firstVertex], c.vertices,
                       &next_.indices[c.firstIndex], c.indices);
}

// ---- the cache of rasterised pictures and texts

Renderer::Entry* Renderer::Cached(const Key& key, RasterMemo* memo,
                                  const std::function<SDL_Surface*(Entry&)>& make) {
    // The order of use is kept as each entry's last draw, and the list of ages put in that order only when
    // something is to be let go (rarely): a draw then touches no list.
    auto use = [&](Entry& e) {
        e.usedInDraw = draws_;
        if (memo) {
            memo->raster = &e;
            memo->rasterStamp = cacheStamp_;
        }
        return &e;
    };
    // A control drawn as before: its memo names the raster, which stands while nothing was let go (the
    // cache's nodes never move).
    if (memo && memo->rasterStamp == cacheStamp_ && memo->raster) {
        auto* e = static_cast<Entry*>(const_cast<void*>(memo->raster));
        if (**e->age == key) return use(*e);
    }
    if (auto it = cache_.find(key); it != cache_.end()) return use(it->second);
    Entry e;
    SDL_Surface* surface = make(e);
    e.usedInDraw = draws_;
    if (!surface) {
        // Remember the failure as an empty entry, so a broken picture is not retried every frame.
        e.bytes = 64;
    } else {
        e.texture = SDL_CreateTextureFromSurface(sdl_, surface);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
        e.w = surface->w;
        e.h = surface->h;
        e.opaque = Opaque(surface);
        if (e.opaque)
            e.inner = {0, 0, surface->w, surface->h};
        else if (key.sprite != 0 && static_cast<long>(surface->w) * surface->h >= kLeastCover)
            e.inner = OpaqueInterior(surface);
        e.serial = ++lastSerial_;
        e.bytes = static_cast<size_t>(surface->w) * surface->h * 4;
        rasterised_ += e.bytes;
        SDL_FreeSurface(surface);
    }
    auto [it, added] = cache_.emplace(key, e);
    ages_.push_front(&it->first);
    it->second.age = ages_.begin();
    cacheBytes_ += it->second.bytes;
    return use(it->second);
}

void Renderer::Evict() {
    // The least recently used go first; what this frame drew stays, whatever the budget.
    if (cacheBytes_ > kCacheBudget) SortAges();
    while (cacheBytes_ > kCacheBudget && !ages_.empty() &&
           cache_.find(*ages_.back())->second.usedInDraw != draws_)
        ForgetLeastRecent();
}

void Renderer::BeginVisit() {
    visits_.push_back(draws_ + 1);  // the visit's first draw is the next
    if (visits_.size() > kKeptVisits) visits_.pop_front();
    if (visits_.size() < kKeptVisits) return;  // what was drawn before the first visit counts as one
    // In the order of their last use, the entries that no kept visit drew are at the end.
    SortAges();
    while (!ages_.empty() && cache_.find(*ages_.back())->second.usedInDraw < visits_.front())
        ForgetLeastRecent();
}

void Renderer::SortAges() {
    ages_.sort([this](const Key* a, const Key* b) {
        return cache_.find(*a)->second.usedInDraw > cache_.find(*b)->second.usedInDraw;
    });
}

void Renderer::ForgetLeastRecent() {
    cacheStamp_ = NewCacheStamp();
    auto it = cache_.find(*ages_.back());
    cacheBytes_ -= it->second.bytes;
    DestroyTextures(it->second);
    ages_.pop_back();
    cache_.erase(it);
}

void Renderer::DropCache() {
    cacheStamp_ = NewCacheStamp();
    for (auto& [k, e] : cache_) DestroyTextures(e);
    cache_.clear();
    ages_.clear();
    cacheBytes_ = 0;
    shown_.Clear();
    shownIndex_.clear();
    indexed_ = false;
    whole_ = true;
}

// ---- the frame's draws

Renderer::Command& Renderer::Add(const Entry& e, bool blend) {
    Command& c = next_.commands.emplace_back();
    c.who = who_;
    c.part = part_++;
    c.serial = e.serial;
    c.texture = e.texture;
    c.blend = blend || !e.opaque;
    c.clip = clips_.back();
    return c;
}

void Renderer::Copy(const Entry& e, SDL_Rect src, SDL_FPoint tl, SDL_FPoint br, Color color) {
    // A picture rasterised at its drawn size lands on whole pixels at that size, so the software renderer
    // copies it instead of scaling it, and it stays sharp.
    SDL_Rect out{static_cast<int>(std::lround(tl.x)), static_cast<int>(std::lround(tl.y)),
                 static_cast<int>(std::lround(br.x - tl.x)), static_cast<int>(std::lround(br.y - tl.y))};
    if (std::abs(out.w - src.w) > 1 || std::abs(out.h - src.h) > 1) {
        // Scaled (while it is being animated): as two triangles, which look the same however they are
        // clipped.
        const float u0 = static_cast<float>(src.x) / e.w, u1 = static_cast<float>(src.x + src.w) / e.w;
        const float v0 = static_cast<float>(src.y) / e.h, v1 = static_cast<float>(src.y + src.h) / e.h;
        const SDL_Color c = ToSdl(color);
        const SDL_Vertex v[4] = {{{tl.x, br.y}, c, {u0, v1}},
                                 {{br.x, br.y}, c, {u1, v1}},
                                 {{br.x, tl.y}, c, {u1, v0}},
                                 {{tl.x, tl.y}, c, {u0, v0}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        Geometry(e, v, 4, indices, 6, color.a < 1);
        return;
    }
    out.w = src.w;
    out.h = src.h;
    const SDL_Rect bounds = Intersect(out, clips_.back());
    if (Empty(bounds)) return;
    Command& c = Add(e, color.a < 1);
    c.mod = ToSdl(color);
    c.src = src;
    c.dst = out;
    c.bounds = bounds;
    if (c.mod.a > 0 && c.mod.a < 255)
        if (SDL_Texture* faded = Faded(e, c.mod)) {
            c.texture = faded;
            c.prefaded = true;
        }
    // An unscaled copy at full alpha puts the raster's own opaque pixels down, whatever was under them.
    if (c.mod.a == 255 && !Empty(e.inner)) {
        SDL_Rect inner = Intersect(e.inner, src);
        inner.x += out.x - src.x;
        inner.y += out.y - src.y;
        c.cover = Intersect(inner, bounds);
        if (Area(c.cover) < kLeastCover) c.cover = {0, 0, 0, 0};
    }
}

SDL_Texture* Renderer::Faded(const Entry& e, SDL_Color mod) {
    // A software renderer blends a raster at part alpha (a fade, a pulse) through its slowest path, pixel by
    // pixel with every factor. A copy faded (and tinted) once and blended as it is takes the quick one.
    // Animated alpha moves in a few dozen steps, so the copies are few; they count against the cache and go
    // with their raster.
    if (!surface_ && !window_) return nullptr;
    for (const auto& [m, texture] : e.faded)
        if (SameColor(m, mod)) return texture;
    if (e.faded.size() >= kMostFadedCopies) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, e.w, e.h);
    if (!texture) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(sdl_);
    SDL_SetRenderTarget(sdl_, texture);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
    SDL_RenderClear(sdl_);
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(e.texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(e.texture, mod.a);
    SDL_RenderCopy(sdl_, e.texture, nullptr, nullptr);
    SDL_SetRenderTarget(sdl_, target);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    auto& entry = const_cast<Entry&>(e);  // entries belong to the cache, which is not const
    entry.faded.emplace_back(mod, texture);
    const size_t bytes = static_cast<size_t>(e.w) * e.h * 4;
    entry.bytes += bytes;
    cacheBytes_ += bytes;
    return texture;
}

void Renderer::Quad(const Entry& e, SDL_FRect src, const Vec2 corners[4], Color color) {
    // corners: lower-left, lower-right, upper-right, upper-left in canvas units; src in texture pixels (y
    // down).
    const SDL_Color c = ToSdl(color);
    const float u0 = src.x / e.w, u1 = (src.x + src.w) / e.w, v0 = src.y / e.h, v1 = (src.y + src.h) / e.h;
    const SDL_Vertex v[5] = {{ToPixels(corners[0]), c, {u0, v1}},
                             {ToPixels(corners[1]), c, {u1, v1}},
                             {ToPixels(corners[2]), c, {u1, v0}},
                             {ToPixels(corners[3]), c, {u0, v0}},
                             {ToPixels((corners[0] + corners[2]) * 0.5f), c, {(u0 + u1) / 2, (v0 + v1) / 2}}};
    // A picture turned by a quarter is still an upright rectangle on screen, and the software renderer copies
    // such a pair of triangles as a plain (mirrored) blit, losing the turn. A fan round the centre is drawn
    // as triangles, so it turns.
    if (std::fabs(corners[1].x - corners[0].x) < kQuarterTurnSlack) {
        const int fan[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
        Geometry(e, v, 5, fan, 12, color.a < 1);
        return;
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    Geometry(e, v, 4, indices, 6, color.a < 1);
}

void Renderer::Geometry(const Entry& e, const SDL_Vertex* v, int n, const int* idx, int ni, bool blend) {
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
    }
    // One pixel of margin: the rasteriser's edge rule may touch a pixel that the bounds only graze.
    const SDL_Rect box{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                       static_cast<int>(std::ceil(x1 - x0)) + 3, static_cast<int>(std::ceil(y1 - y0)) + 3};
    const SDL_Rect bounds = Intersect(box, clips_.back());
    if (Empty(bounds)) return;
    Command& c = Add(e, blend);
    c.geometry = true;
    c.bounds = bounds;
    c.firstVertex = static_cast<int>(next_.vertices.size());
    c.vertices = n;
    c.firstIndex = static_cast<int>(next_.indices.size());
    c.indices = ni;
    next_.vertices.insert(next_.vertices.end(), v, v + n);
    next_.indices.insert(next_.indices.end(), idx, idx + ni);
}

// ---- pictures

void Renderer::DrawImage(const ImageDraw& d) {
    const Sprite& sprite = *d.sprite;
    Rect rect = d.rect;
    if (d.preserveAspect && sprite.nativeSize().x > 0 && sprite.nativeSize().y > 0) {
        float k = std::min(rect.w / sprite.nativeSize().x, rect.h / sprite.nativeSize().y);
        Vec2 fit = sprite.nativeSize() * k;
        rect = {rect.x + (rect.w - fit.x) / 2, rect.y + (rect.h - fit.y) / 2, fit.x, fit.y};
    }
    // Quick cull: the picture's canvas bounds against the viewport.
    const Affine& m = d.toCanvas;
    Vec2 p[4] = {m.Apply({rect.x, rect.y}), m.Apply({rect.x + rect.w, rect.y}),
                 m.Apply({rect.x + rect.w, rect.y + rect.h}), m.Apply({rect.x, rect.y + rect.h})};
    float minX = std::min({p[0].x, p[1].x, p[2].x, p[3].x}),
          maxX = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
    float minY = std::min({p[0].y, p[1].y, p[2].y, p[3].y}),
          maxY = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
    if (maxX < -kCanvasWidth / 2 || minX > kCanvasWidth / 2 || maxY < -kCanvasHeight / 2 ||
        minY > kCanvasHeight / 2)
        return;
    if (rect.w <= 0 || rect.h <= 0) return;

    // Rasterised at the size it is drawn once that size holds still. While it changes (a window popping in
    // from scale 0) it is drawn from one raster, never below the object's own size, scaled.
    const bool sliced = d.type == ImageType::Sliced && sprite.slice.any();
    const bool settled = Settled(d.memo, rect.w * m.ScaleX() * scale_, rect.h * m.ScaleY() * scale_);
    settling_ = settling_ || !settled;
    const float sx = settled ? m.ScaleX() : std::max(1.0f, m.ScaleX()),
                sy = settled ? m.ScaleY() : std::max(1.0f, m.ScaleY());
    int w, h;
    if (sliced) {
        // Nine-slice margins keep their canvas size: the panel is composed at the object's own size.
        w = static_cast<int>(std::ceil(rect.w * scale_));
        h = static_cast<int>(std::ceil(rect.h * scale_));
    } else if (sprite.kind() == Sprite::Kind::Emoji) {
        int want = static_cast<int>(std::ceil(std::max(rect.w * sx, rect.h * sy) * scale_));
        // While it is scaled, a few steps keep it sharp without rasterising every size.
        if (!settled) want = want <= 64 ? 64 : want <= 136 ? 136 : 272;
        w = h = want;
    } else {
        w = static_cast<int>(std::ceil(rect.w * sx * scale_));
        h = static_cast<int>(std::ceil(rect.h * sy * scale_));
    }
    w = std::clamp(w, 1, 4096);
    h = std::clamp(h, 1, 4096);
    probe_.sprite = sprite.serial();
    probe_.w = w;
    probe_.h = h;
    probe_.text.clear();
    std::fill(std::begin(probe_.look), std::end(probe_.look), 0.0f);
    probe_.flags = sliced ? 1 : 0;
    const Entry* e = Cached(probe_, d.memo, [&](Entry&) {
        return sliced ? RasteriseSliced(sprite, w, h, scale_) : RasteriseSprite(sprite, w, h);
    });
    if (!e || !e->texture) return;

    SDL_FRect src{0, 0, static_cast<float>(e->w), static_cast<float>(e->h)};
    Rect dst = rect;
    if (d.type == ImageType::Filled && d.fill != FillMethod::Radial) {
        float f = d.fillAmount;
        if (f <= 0) return;
        if (d.fill == FillMethod::Horizontal) {
            if (d.fillOrigin == 0) {
                src.w *= f;
            } else {
                src.x += src.w * (1 - f);
                src.w *= f;
                dst.x += dst.w * (1 - f);
            }
            dst.w *= f;
        } else {
            if (d.fillOrigin == 0) {
                src.y += src.h * (1 - f);
                src.h *= f;
            } else {
                src.h *= f;
                dst.y += dst.h * (1 - f);
            }
            dst.h *= f;
        }
    }
    if (d.type == ImageType::Filled && d.fill == FillMethod::Radial) {
        // A fan of triangles from the centre, clockwise from the top.
        float f = d.fillAmount;
        if (f <= 0) return;
        constexpr int kSegments = 48;
        SDL_Vertex v[kSegments + 2];
        int idx[3 * kSegments];
        const SDL_Color c = ToSdl(d.color);
        Vec2 centre = rect.Center();
        v[0] = {ToPixels(m.Apply(centre)), c, {0.5f, 0.5f}};
        int steps = std::clamp(static_cast<int>(std::ceil(kSegments * f)), 1, kSegments);
        for (int i = 0; i <= steps; ++i) {
            float a = 3.14159265f / 2 - 2 * 3.14159265f * f * i / steps;
            float ux = std::cos(a), uy = std::sin(a);
            float k = 1 / std::max(std::fabs(ux), std::fabs(uy));  // out to the square's edge
            Vec2 local{centre.x + ux * k * rect.w / 2, centre.y + uy * k * rect.h / 2};
            v[i + 1] = {ToPixels(m.Apply(local)), c, {0.5f + ux * k / 2, 0.5f - uy * k / 2}};
            if (i > 0) {
                const int at = 3 * (i - 1);
                idx[at] = 0;
                idx[at + 1] = i;
                idx[at + 2] = i + 1;
            }
        }
        Geometry(*e, v, steps + 2, idx, 3 * steps, true);
        return;
    }
    if (AxisAligned(m)) {
        SDL_FPoint tl = ToPixels(m.Apply({dst.x, dst.y + dst.h})),
                   br = ToPixels(m.Apply({dst.x + dst.w, dst.y}));
        SDL_Rect s{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(std::ceil(src.w)),
                   static_cast<int>(std::ceil(src.h))};
        Copy(*e, s, tl, br, d.color);
        return;
    }
    Vec2 q[4] = {m.Apply({dst.x, dst.y}), m.Apply({dst.x + dst.w, dst.y}),
                 m.Apply({dst.x + dst.w, dst.y + dst.h}), m.Apply({dst.x, dst.y + dst.h})};
    Quad(*e, src, q, d.color);
}

// ---- text

void Renderer::DrawText(const TextDraw& d) {
    const Affine& m = d.toCanvas;
    const bool settled = Settled(d.memo, d.rect.w * m.ScaleX() * scale_, d.rect.h * m.ScaleY() * scale_);
    settling_ = settling_ || !settled;
    const float sx = settled ? m.ScaleX() : std::max(1.0f, m.ScaleX()),
                sy = settled ? m.ScaleY() : std::max(1.0f, m.ScaleY());
    const float k = Quantise(scale_ * std::max(sx, sy), 0.001f);
    if (k <= 0) return;
    probe_.sprite = 0;
    probe_.w = probe_.h = 0;
    probe_.text.assign(*d.text);
    const float look[10] = {Quantise(d.rect.w, 0.1f),
                            Quantise(d.rect.h, 0.1f),
                            k,
                            Quantise(d.size, 0.01f),
                            Quantise(d.minSize, 0.01f),
                            Quantise(d.lineSpacing, 0.01f),
                            Quantise(d.color.r, 0.001f),
                            Quantise(d.color.g, 0.001f),
                            Quantise(d.color.b, 0.001f),
                            0};
    std::copy(std::begin(look), std::end(look), std::begin(probe_.look));
    probe_.flags = static_cast<uint32_t>(d.align) | static_cast<uint32_t>(d.overflow) << 8 |
                   static_cast<uint32_t>(d.wrap) << 16 | static_cast<uint32_t>(d.rich) << 17 | 1u << 18;
    bool made = false;
    TextRaster raster;
    const Entry* e = Cached(probe_, d.memo, [&](Entry& fresh) {
        made = true;
        raster = RasteriseText(d, k);
        fresh.boxX = raster.boxX;
        fresh.boxY = raster.boxY;
        return raster.surface;
    });
    if (made) {
        if (!raster.fits) Fault("label does not fit its box: \"" + text::Strip(*d.text) + "\"");
        if (!raster.missingGlyphs.empty())
            Fault("no glyph for \"" + raster.missingGlyphs + "\" in \"" + text::Strip(*d.text) + "\"");
    }
    if (!e || !e->texture) return;
    const float tw = static_cast<float>(e->w), th = static_cast<float>(e->h);
    // The raster in the label's own units: its top-left lies left of and above the box by the offset.
    Rect r{d.rect.x - e->boxX / k, d.rect.y + d.rect.h + e->boxY / k - th / k, tw / k, th / k};
    const Color white{1, 1, 1, d.color.a};
    Vec2 q[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x + r.w, r.y + r.h}),
                 m.Apply({r.x, r.y + r.h})};
    if (AxisAligned(m)) {
        Copy(*e, {0, 0, e->w, e->h}, ToPixels(q[3]), ToPixels(q[1]), white);
        return;
    }
    Quad(*e, {0, 0, tw, th}, q, white);
}

}  // namespace pf
