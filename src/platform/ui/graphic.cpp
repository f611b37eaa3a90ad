/*
 * Decides pointer hits by testing the point in the object's own local space.
 */
#include "platform/ui/graphic.h"

namespace pf {

bool Graphic::Hit(Vec2 canvasPoint) const {
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    Vec2 local = object().CanvasToLocal(canvasPoint);
    return object().localRect().Contains(local);
}

}  // namespace pf
