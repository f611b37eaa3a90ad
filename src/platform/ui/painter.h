// What controls ask of the screen: pictures and text in canvas units under a transform, and clip rectangles.
// The renderer implements it over SDL; controls never see SDL.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/math.h"
#include "platform/scene/resources.h"
#include "platform/text/align.h"

namespace pf {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };

using text::Align;
using text::Overflow;

// What the painter keeps of one control between frames: the size it was last drawn at in pixels and for how
// many frames that size has held still, so that a control being scaled is not rasterised anew every frame.
// It also keeps the raster it was last drawn from, so that a control drawn as before finds it without a
// look-up; the renderer knows whether that raster still stands.
struct RasterMemo {
    float w = -1, h = -1;
    int stillFrames = 0;
    const void* raster = nullptr;
    uint64_t rasterStamp = 0;
};

// Where a control draws: its own units to canvas units, its rectangle in own units, its colour.
struct DrawPlace {
    Affine toCanvas;
    Rect rect;
    Color color;
    RasterMemo* memo = nullptr;
};

struct ImageDraw : DrawPlace {
    const Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    FillMethod fill = FillMethod::Horizontal;
    int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 top, clockwise
    float fillAmount = 1;
    bool preserveAspect = false;
};

// How a label's text is set: sizes in canvas units, where it sits, and what happens when it is too large.
struct TextLook {
    float size = 36;
    float minSize = 26;
    float lineSpacing = 1;
    Align align = Align::MiddleCenter;
    Overflow overflow = Overflow::Shrink;
    bool wrap = true;
    bool rich = true;  // markup is read; off for text that players typed
};

struct TextDraw : DrawPlace, TextLook {
    const std::string* text = nullptr;
};

class Painter {
  public:
    virtual ~Painter() = default;
    virtual void DrawImage(const ImageDraw& d) = 0;
    virtual void DrawText(const TextDraw& d) = 0;
    // Clip rectangles nest; each is in canvas units (axis-aligned bounds of the transformed rect).
    virtual void PushClip(Rect canvasRect) = 0;
    virtual void PopClip() = 0;
};

}  // namespace pf
