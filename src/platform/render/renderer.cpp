#include "platform/render/renderer.h"

#include <fmt/format.h>

#include "platform/faults.h"
#include "platform/render/raster.h"
#include "platform/scene/world.h"
#include "platform/text/text.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_view.h"

namespace pf {
namespace {

constexpr Uint32 kGroundArgb = 0xfff6e3bf;
constexpr Color kLetterbox = {0.29f, 0.2f, 0.157f, 1};  // the ink colour, so the bars look meant

Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

bool AxisAligned(const Affine& m) {
    return std::fabs(m.b) < 1e-5f && std::fabs(m.c) < 1e-5f && m.a > 0 && m.d > 0;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, SDL_Surface* surface) : sdl_(sdl), surface_(surface) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() { DropCache(); }

void Renderer::SetOutputSize(int width, int height) {
    // The largest 9:16 rectangle that fits, centred.
    int w = width, h = width * 16 / 9;
    if (h > height) {
        h = height;
        w = height * 9 / 16;
    }
    SDL_Rect v{(width - w) / 2, (height - h) / 2, w, h};
    if (v.x != viewport_.x || v.y != viewport_.y || v.w != viewport_.w || v.h != viewport_.h) {
        viewport_ = v;
        scale_ = w / kCanvasWidth;
        drawnStamp_ = 0;
    }
}

Vec2 Renderer::ScreenToCanvasTopLeft(float x, float y) const {
    return {(x - viewport_.x) / scale_, (y - viewport_.y) / scale_};
}

SDL_FPoint Renderer::ToPixels(Vec2 c) const {
    return {viewport_.x + (c.x + kCanvasWidth / 2) * scale_,
            viewport_.y + (kCanvasHeight / 2 - c.y) * scale_};
}

bool Renderer::Draw(World& world, bool force) {
    if (!force && drawnStamp_ == DirtyStamp()) return false;
    drawnStamp_ = DirtyStamp();
    SDL_RenderSetClipRect(sdl_, nullptr);
    int outW, outH;
    SDL_GetRendererOutputSize(sdl_, &outW, &outH);
    if (viewport_.w < outW || viewport_.h < outH) {
        SDL_SetRenderDrawColor(sdl_, Byte(kLetterbox.r), Byte(kLetterbox.g), Byte(kLetterbox.b), 255);
        SDL_RenderClear(sdl_);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);  // an opaque fill needs no blending
        SDL_SetRenderDrawColor(sdl_, 0xf6, 0xe3, 0xbf, 255);
        SDL_RenderFillRect(sdl_, &viewport_);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    } else if (surface_ && surface_->format->format == SDL_PIXELFORMAT_ARGB8888) {
        // Off screen: fill the pixels directly, several times faster than the renderer's own clear.
        auto* px = static_cast<Uint32*>(surface_->pixels);
        std::fill_n(px, static_cast<size_t>(surface_->pitch / 4) * surface_->h, kGroundArgb);
    } else {
        SDL_SetRenderDrawColor(sdl_, 0xf6, 0xe3, 0xbf, 255);  // the ground colour under everything
        SDL_RenderClear(sdl_);
    }
    clips_.clear();
    clips_.push_back(viewport_);
    SDL_RenderSetClipRect(sdl_, &viewport_);
    for (Object* root : world.roots()) Walk(*root);
    SDL_RenderSetClipRect(sdl_, nullptr);
    return true;
}

void Renderer::Walk(Object& o) {
    if (!o.activeSelf() || o.destroyed()) return;
    for (auto& c : o.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && g->enabled()) g->Draw(*this);
    }
    auto* scroll = o.Get<ScrollView>();
    const bool clip = scroll && scroll->enabled();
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
    SDL_Rect inter;
    if (!SDL_IntersectRect(&clips_.back(), &want, &inter)) inter = {0, 0, 0, 0};
    clips_.push_back(inter);
    SDL_RenderSetClipRect(sdl_, &inter);
}

void Renderer::PopClip() {
    if (clips_.size() > 1) clips_.pop_back();
    SDL_RenderSetClipRect(sdl_, &clips_.back());
}

// ---- the cache of rasterised pictures and texts

SDL_Texture* Renderer::Cached(const std::string& key, const std::function<SDL_Surface*()>& make) {
    if (auto it = cache_.find(key); it != cache_.end()) {
        ages_.splice(ages_.begin(), ages_, it->second.age);
        return it->second.texture;
    }
    SDL_Surface* surface = make();
    if (!surface) {
        // Remember the failure as an empty entry, so a broken picture is not retried every frame.
        ages_.push_front(key);
        cache_[key] = Entry{nullptr, 0, 0, 64, ages_.begin()};
        return nullptr;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(sdl_, surface);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    Entry e{t, surface->w, surface->h, static_cast<size_t>(surface->w) * surface->h * 4, {}};
    SDL_FreeSurface(surface);
    ages_.push_front(key);
    e.age = ages_.begin();
    cacheBytes_ += e.bytes;
    cache_[key] = e;
    Evict();
    return t;
}

void Renderer::Evict() {
    while (cacheBytes_ > kCacheBudget && ages_.size() > 1) {
        auto it = cache_.find(ages_.back());
        cacheBytes_ -= it->second.bytes;
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        cache_.erase(it);
        ages_.pop_back();
    }
}

void Renderer::DropCache() {
    for (auto& [k, e] : cache_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    cache_.clear();
    ages_.clear();
    cacheBytes_ = 0;
    drawnStamp_ = 0;
}

// ---- pictures

void Renderer::BlitSnapped(SDL_Texture* t, SDL_Rect src, SDL_FPoint tl, SDL_FPoint br) {
    // A picture rasterised at its drawn size lands on whole pixels at that size, so the software renderer
    // copies it instead of scaling it, and it stays sharp.
    SDL_Rect out{static_cast<int>(std::lround(tl.x)), static_cast<int>(std::lround(tl.y)),
                 static_cast<int>(std::lround(br.x - tl.x)), static_cast<int>(std::lround(br.y - tl.y))};
    if (std::abs(out.w - src.w) <= 1 && std::abs(out.h - src.h) <= 1) {
        out.w = src.w;
        out.h = src.h;
    }
    SDL_RenderCopy(sdl_, t, &src, &out);
}

void Renderer::DrawQuad(SDL_Texture* t, SDL_FRect src, const Vec2 corners[4], Color color, int texW,
                        int texH) {
    // corners: lower-left, lower-right, upper-right, upper-left in canvas units; src in texture pixels (y
    // down).
    SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    float u0 = src.x / texW, u1 = (src.x + src.w) / texW, v0 = src.y / texH, v1 = (src.y + src.h) / texH;
    SDL_Vertex v[4] = {{ToPixels(corners[0]), c, {u0, v1}},
                       {ToPixels(corners[1]), c, {u1, v1}},
                       {ToPixels(corners[2]), c, {u1, v0}},
                       {ToPixels(corners[3]), c, {u0, v0}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl_, t, v, 4, indices, 6);
}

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

    // Rasterise at the drawn size, but never below the object's own size: a window that pops in from scale 0
    // keeps one texture for the whole animation.
    const float sx = std::max(1.0f, m.ScaleX()), sy = std::max(1.0f, m.ScaleY());
    float rasterScale = scale_;
    int w, h;
    if (d.type == ImageType::Sliced && sprite.slice.any()) {
        w = static_cast<int>(std::ceil(sprite.nativeSize().x * scale_));
        h = static_cast<int>(std::ceil(sprite.nativeSize().y * scale_));
    } else if (sprite.kind() == Sprite::Kind::Emoji) {
        // The emoji face comes at one size; a few steps keep it sharp without rasterising every scale.
        int want = static_cast<int>(std::ceil(std::max(rect.w * sx, rect.h * sy) * scale_));
        w = h = want <= 64 ? 64 : want <= 136 ? 136 : 272;
    } else {
        w = static_cast<int>(std::ceil(rect.w * sx * scale_));
        h = static_cast<int>(std::ceil(rect.h * sy * scale_));
    }
    w = std::clamp(w, 1, 4096);
    h = std::clamp(h, 1, 4096);
    std::string key = fmt::format("s{}:{}x{}", static_cast<const void*>(&sprite), w, h);
    SDL_Texture* t = Cached(key, [&] { return RasteriseSprite(sprite, w, h); });
    if (!t) return;
    int tw, th;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);

    if (d.type == ImageType::Sliced && sprite.slice.any()) {
        ImageDraw copy = d;
        copy.rect = rect;
        DrawSliced(t, copy, tw, th, rasterScale);
        return;
    }
    SDL_FRect src{0, 0, static_cast<float>(tw), static_cast<float>(th)};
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
        SDL_Color c{Byte(d.color.r), Byte(d.color.g), Byte(d.color.b), Byte(d.color.a)};
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        Vec2 centre = rect.Center();
        v.push_back({ToPixels(m.Apply(centre)), c, {0.5f, 0.5f}});
        int steps = std::max(1, static_cast<int>(std::ceil(kSegments * f)));
        for (int i = 0; i <= steps; ++i) {
            float a = 3.14159265f / 2 - 2 * 3.14159265f * f * i / steps;
            float ux = std::cos(a), uy = std::sin(a);
            float k = 1 / std::max(std::fabs(ux), std::fabs(uy));  // out to the square's edge
            Vec2 local{centre.x + ux * k * rect.w / 2, centre.y + uy * k * rect.h / 2};
            v.push_back({ToPixels(m.Apply(local)), c, {0.5f + ux * k / 2, 0.5f - uy * k / 2}});
            if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
        }
        SDL_RenderGeometry(sdl_, t, v.data(), static_cast<int>(v.size()), idx.data(),
                           static_cast<int>(idx.size()));
        return;
    }
    if (AxisAligned(m)) {
        SDL_FPoint tl = ToPixels(m.Apply({dst.x, dst.y + dst.h})),
                   br = ToPixels(m.Apply({dst.x + dst.w, dst.y}));
        SDL_Rect s{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(std::ceil(src.w)),
                   static_cast<int>(std::ceil(src.h))};
        SDL_SetTextureColorMod(t, Byte(d.color.r), Byte(d.color.g), Byte(d.color.b));
        SDL_SetTextureAlphaMod(t, Byte(d.color.a));
        BlitSnapped(t, s, tl, br);
        return;
    }
    Vec2 q[4] = {m.Apply({dst.x, dst.y}), m.Apply({dst.x + dst.w, dst.y}),
                 m.Apply({dst.x + dst.w, dst.y + dst.h}), m.Apply({dst.x, dst.y + dst.h})};
    DrawQuad(t, src, q, d.color, tw, th);
}

void Renderer::DrawSliced(SDL_Texture* t, const ImageDraw& d, int tw, int th, float rasterScale) {
    const Slice& s = d.sprite->slice;
    const Rect& r = d.rect;
    // Margins keep their canvas size unless the rectangle is too small for them.
    float kx = std::min(1.0f, r.w / std::max(s.l + s.r, 0.001f)),
          ky = std::min(1.0f, r.h / std::max(s.b + s.t, 0.001f));
    float xs[4] = {r.x, r.x + s.l * kx, r.x + r.w - s.r * kx, r.x + r.w};
    float ys[4] = {r.y, r.y + s.b * ky, r.y + r.h - s.t * ky, r.y + r.h};
    float px = static_cast<float>(tw) / d.sprite->nativeSize().x,
          py = static_cast<float>(th) / d.sprite->nativeSize().y;
    float us[4] = {0, s.l * px, tw - s.r * px, static_cast<float>(tw)};
    float vs[4] = {static_cast<float>(th), th - s.b * py, s.t * py, 0};  // texture rows grow downwards
    for (int yi = 0; yi < 3; ++yi) {
        for (int xi = 0; xi < 3; ++xi) {
            if (xs[xi + 1] <= xs[xi] || ys[yi + 1] <= ys[yi]) continue;
            SDL_FRect src{us[xi], vs[yi + 1], us[xi + 1] - us[xi], vs[yi] - vs[yi + 1]};
            Vec2 q[4] = {d.toCanvas.Apply({xs[xi], ys[yi]}), d.toCanvas.Apply({xs[xi + 1], ys[yi]}),
                         d.toCanvas.Apply({xs[xi + 1], ys[yi + 1]}), d.toCanvas.Apply({xs[xi], ys[yi + 1]})};
            DrawQuad(t, src, q, d.color, tw, th);
        }
    }
}

// ---- text

void Renderer::DrawText(const TextDraw& d) {
    const Affine& m = d.toCanvas;
    const float sx = std::max(1.0f, m.ScaleX()), sy = std::max(1.0f, m.ScaleY());
    const float k = scale_ * std::max(sx, sy);
    std::string key =
        fmt::format("t{}|{:.1f}x{:.1f}|{:.3f}|{:.2f}|{:.3f},{:.3f},{:.3f}|{}{}{}{}|{:.2f}|{:.2f}", *d.text,
                    d.rect.w, d.rect.h, k, d.size, d.color.r, d.color.g, d.color.b, static_cast<int>(d.align),
                    static_cast<int>(d.overflow), d.wrap, d.rich, d.minSize, d.lineSpacing);
    bool made = false;
    TextRaster raster;
    SDL_Texture* t = Cached(key, [&] {
        made = true;
        raster = RasteriseText(d, k);
        textOffsets_[key] = {raster.boxX, raster.boxY};
        return raster.surface;
    });
    if (made) {
        if (!raster.fits) Fault("label does not fit its box: \"" + text::Strip(*d.text) + "\"");
        if (!raster.missingGlyphs.empty())
            Fault("no glyph for \"" + raster.missingGlyphs + "\" in \"" + text::Strip(*d.text) + "\"");
    }
    if (!t) return;
    int tw, th;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    auto offset = textOffsets_[key];
    // The raster in the label's own units: its top-left lies left of and above the box by the offset.
    Rect r{d.rect.x - offset.first / k, d.rect.y + d.rect.h + offset.second / k - th / k, tw / k, th / k};
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, Byte(d.color.a));
    Vec2 q[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x + r.w, r.y + r.h}),
                 m.Apply({r.x, r.y + r.h})};
    if (AxisAligned(m)) {
        BlitSnapped(t, {0, 0, tw, th}, ToPixels(q[3]), ToPixels(q[1]));
        return;
    }
    DrawQuad(t, {0, 0, static_cast<float>(tw), static_cast<float>(th)}, q, {1, 1, 1, d.color.a}, tw, th);
}

}  // namespace pf
