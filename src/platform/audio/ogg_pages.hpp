#pragma once

#include <cstdint>
#include <string_view>

namespace tresses {

/// The length in frames of the sound in an Ogg file. Throws when a page is missing, cut short or fails its
/// checksum: the decoder would skip such damage in silence, or play it as noise.
int64_t MeasureOggFile(std::string_view bytes);

}  // namespace tresses
