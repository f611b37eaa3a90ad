// Draws the world with an SDL renderer: a window's (accelerated where there is a GPU) or a software one on a
// surface (the driver's shots, benchmarks). Text and SVG are rasterised at the real pixel size once and kept
// in a cache of bounded size; a frame in which nothing changed is not drawn again.
#pragma once

#include <SDL.h>

#include <list>
#include <string>
#include <unordered_map>

#include "platform/ui/painter.h"

namespace pf {

class World;

class Renderer : public Painter {
  public:
    // `surface`: the software renderer's target, when drawing off screen.
    explicit Renderer(SDL_Renderer* sdl, SDL_Surface* surface = nullptr);
    ~Renderer() override;

    // Letterboxes the 9:16 canvas into an output of this many pixels.
    void SetOutputSize(int width, int height);
    // Draws when something changed since the last draw (or when forced); true when it drew.
    bool Draw(World& world, bool force = false);
    SDL_Rect viewport() const { return viewport_; }
    float pixelsPerCanvasUnit() const { return scale_; }
    // Screen pixels to canvas units from the top left (0..1080, 0..1920).
    Vec2 ScreenToCanvasTopLeft(float x, float y) const;
    // Canvas units (centre origin, y up) to output pixels.
    Vec2 CanvasToPixels(Vec2 canvas) const {
        SDL_FPoint p = ToPixels(canvas);
        return {p.x, p.y};
    }

    void DrawImage(const ImageDraw& d) override;
    void DrawText(const TextDraw& d) override;
    void PushClip(Rect canvasRect) override;
    void PopClip() override;

    void DropCache();
    size_t cacheBytes() const { return cacheBytes_; }
    static constexpr size_t kCacheBudget = 160u << 20;

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        size_t bytes = 0;
        std::list<std::string>::iterator age;
    };
    SDL_Texture* Cached(const std::string& key, const std::function<SDL_Surface*()>& make);
    void Evict();
    SDL_FPoint ToPixels(Vec2 canvas) const;
    void BlitSnapped(SDL_Texture* t, SDL_Rect src, SDL_FPoint tl, SDL_FPoint br);
    void DrawQuad(SDL_Texture* t, SDL_FRect src, const Vec2 corners[4], Color color, int texW, int texH);
    void DrawSliced(SDL_Texture* t, const ImageDraw& d, int texW, int texH, float rasterScale);
    void Walk(class Object& o);

    SDL_Renderer* sdl_;
    SDL_Surface* surface_;
    SDL_Rect viewport_{0, 0, 540, 960};
    float scale_ = 0.5f;
    uint64_t drawnStamp_ = 0;
    std::unordered_map<std::string, Entry> cache_;
    std::list<std::string> ages_;  // most recent first
    size_t cacheBytes_ = 0;
    std::vector<SDL_Rect> clips_;
    std::unordered_map<std::string, std::pair<int, int>> textOffsets_;
};

}  // namespace pf
