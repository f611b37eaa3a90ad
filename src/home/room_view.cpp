#include "home/room_view.h"

#include <algorithm>

#include "platform/scene/registry.h"

void RoomView::Frame(pf::Vec2 min, pf::Vec2 max) {
    const pf::Vec2 area = object().size(), span = max - min;
    if (span.x <= 0 || span.y <= 0 || !house) return;
    scale_ = std::min(area.x / span.x, area.y / span.y);
    house->SetScale({scale_, scale_});
    house->SetLocalPosition((min + max) * (-0.5f * scale_));
}

namespace {
const pf::Register<RoomView> reg("RoomView",
                                 [](pf::Binder<RoomView>& b) { b.Field("house", &RoomView::house); });
}  // namespace
