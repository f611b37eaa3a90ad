// Where a text sits in its box and what happens when it is too large: shared by the text layout and the
// labels that use it, with no drawing library behind it.
#pragma once

#include <cstdint>

namespace pf::text {

// Where the text sits in its box: vertical anchor × horizontal anchor.
enum class Align : uint8_t {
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

// What happens to text that is larger than its box.
enum class Overflow : uint8_t {
    Truncate,  // lines below the box are dropped and what pokes out sideways is clipped
    Overflow,  // everything is drawn, past the box if need be
    Shrink,    // the largest size from `size` down to `minSize` that fits; below that it truncates
};

}  // namespace pf::text
