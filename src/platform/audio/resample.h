// Pitch by resampling: a sound played at pitch p lasts 1/p as long and sounds p times as high.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace pf::audio {

// Reads interleaved 16-bit frames of `channels` channels at `pitch` input frames per output frame, blending
// neighbouring frames linearly. The result has round(frames / pitch) frames; a pitch that is not positive or
// a channel count below one gives no frames.
std::vector<std::int16_t> Resample(std::span<const std::int16_t> samples, int channels, double pitch);

}  // namespace pf::audio
