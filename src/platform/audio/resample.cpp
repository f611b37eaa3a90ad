/*
 * Changes the pitch of interleaved samples by stepping through the input `pitch` frames at a time
 * and blending linearly between the two nearest frames.
 */
#include "platform/audio/resample.h"

#include <cmath>

namespace pf::audio {

std::vector<std::int16_t> Resample(std::span<const std::int16_t> samples, int channels, double pitch) {
    // The negated test also turns away a pitch that is NaN.
    if (channels < 1 || !(pitch > 0.0)) return {};
    const std::size_t width = static_cast<std::size_t>(channels);
    // The division drops a trailing partial frame.
    const std::size_t frames_in = samples.size() / width;
    if (frames_in == 0) return {};
    // At pitch 0.5 the mono samples 0, 100 become four frames, read at 0, 0.5, 1 and 1.5, which
    // gives 0, 50, 100, 100.
    const auto frames_out = static_cast<std::size_t>(std::llround(static_cast<double>(frames_in) / pitch));
    std::vector<std::int16_t> out(frames_out * width);
    const std::size_t last = frames_in - 1;
    for (std::size_t frame = 0; frame < frames_out; ++frame) {
        const double position = static_cast<double>(frame) * pitch;
        const std::size_t left = std::min(static_cast<std::size_t>(position), last);
        const std::size_t right = std::min(left + 1, last);
        // Past the last frame the sound holds its final value rather than running on along its slope.
        const double share = left == last ? 0.0 : position - static_cast<double>(left);
        for (std::size_t c = 0; c < width; ++c) {
            const double a = samples[left * width + c];
            const double b = samples[right * width + c];
            out[frame * width + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * share));
        }
    }
    return out;
}

}  // namespace pf::audio
