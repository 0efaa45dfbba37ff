#pragma once
// Decodes a RIFF WAVE file into a clip with its samples: integer PCM of 8, 16, 24 or 32 bits and 32-bit
// float, 1 to 8 channels. Anything else, or a file cut short, is refused with the reason; nothing is read
// outside the bytes given.

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Engine {

/// Null, with `error` set, when the bytes are not a WAVE file this reads.
std::shared_ptr<AudioClip> DecodeWav(std::string name, std::span<const std::uint8_t> bytes,
                                     std::string& error);

} // namespace Engine
