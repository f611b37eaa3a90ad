// What controls ask of the screen: pictures and text in canvas units under a transform, and clip rectangles.
// The renderer implements it over SDL; controls never see SDL.
#pragma once

#include <string>

#include "platform/scene/math.h"
#include "platform/scene/resources.h"

namespace pf {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };

struct ImageDraw {
    const Sprite* sprite = nullptr;
    Affine toCanvas;  // own units to canvas units
    Rect rect;        // in own units
    Color color;
    ImageType type = ImageType::Simple;
    FillMethod fill = FillMethod::Horizontal;
    int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 top, clockwise
    float fillAmount = 1;
    bool preserveAspect = false;
};

enum class Align {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class Overflow { Clip, Overflow, Shrink };

struct TextDraw {
    const std::string* text = nullptr;  // with markup unless `rich` is false
    Affine toCanvas;
    Rect rect;
    Color color;
    float size = 36;
    float minSize = 26;
    float lineSpacing = 1;
    Align align = Align::MiddleCenter;
    Overflow overflow = Overflow::Shrink;
    bool wrap = true;
    bool rich = true;
    const void* owner = nullptr;  // reported with faults
    std::string ownerPath;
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
