// Pointer, wheel and key input of a frame, routed to the canvas: the topmost graphic that catches a hit, then
// the nearest control above it. A press that moves past a small distance inside a scroll view becomes a drag.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace pf {

class World;
class Graphic;
class ScrollView;
class InputField;

// A component that takes pointer events (buttons, input fields, scroll views, mini-game pads).
class PointerTarget {
  public:
    virtual ~PointerTarget() = default;
    virtual void OnPointerDown(Vec2 canvas) {}
    virtual void OnPointerDrag(Vec2 canvas) {}
    // `inside`: released over the same target.
    virtual void OnPointerUp(Vec2 canvas, bool inside) {}
    virtual void OnPointerCancel() {}
};

enum class Key { Escape, Space, Enter, Backspace, Delete, Left, Right, Home, End, Paste, Count };

class Input {
  public:
    // ---- events, in canvas units from the top left (0..1080, 0..1920) as a window or the driver gives them
    static void PointerDown(Vec2 screen);
    static void PointerMove(Vec2 screen);
    static void PointerUp(Vec2 screen);
    static void Wheel(float steps, Vec2 screen);
    static void KeyPressed(Key key);
    static void TextTyped(const std::string& utf8);
    static void Composition(const std::string& utf8);
    // Runs the queued events against the world (called once a frame, before Update).
    static void Process(World& world);

    // ---- polled by controllers during the frame
    static bool GetKeyDown(Key key);
    static bool pointerHeld();
    static Vec2 pointerCanvas();  // canvas units, origin at the centre, y up

    // ---- hit testing
    // The topmost graphic that a canvas point lands on, honouring the clips of scroll views.
    static Graphic* HitGraphic(World& world, Vec2 canvas);
    // The component that a hit on `graphic` goes to (the graphic's own object or the nearest one above).
    static Component* TargetOf(Graphic* graphic);
    static Vec2 ScreenToCanvas(Vec2 screen) {
        return {screen.x - kCanvasWidth / 2, kCanvasHeight / 2 - screen.y};
    }

    static InputField* focused();
    static void Focus(InputField* field);
    static std::string clipboard;  // the driver's and tests' stand-in when no system clipboard exists
    static void Reset();
};

}  // namespace pf
