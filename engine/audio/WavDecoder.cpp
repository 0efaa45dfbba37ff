#include "engine/audio/WavDecoder.h"

#include <cstring>
#include <limits>
#include <vector>

namespace Engine {

namespace {
std::uint32_t U32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}
std::uint16_t U16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}
bool Tag(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// One sample of `bits` at `p` (little-endian) in -1..1.
float Sample(const std::uint8_t* p, int bits, bool isFloat) {
    switch (bits) {
    case 8:
        return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
    case 16:
        return static_cast<float>(static_cast<std::int16_t>(p[0] | (p[1] << 8))) / 32768.0f;
    case 24: {
        const std::int32_t value = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0] << 8) |
                                                             static_cast<std::uint32_t>(p[1] << 16) |
                                                             (static_cast<std::uint32_t>(p[2]) << 24)) >>
                                   8;
        return static_cast<float>(value) / 8388608.0f;
    }
    default: {
        std::uint32_t raw = 0;
        std::memcpy(&raw, p, 4);
        if (isFloat) {
            float value = 0.0f;
            std::memcpy(&value, &raw, 4);
            return value;
        }
        return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(raw)) / 2147483648.0);
    }
    }
}
} // namespace

std::shared_ptr<AudioClip> DecodeWav(std::string name, std::span<const std::uint8_t> bytes,
                                     std::string& error) {
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) {
        error = "not a RIFF WAVE file";
        return nullptr;
    }
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::span<const std::uint8_t> data;
    bool haveFormat = false;
    bool haveData = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = U32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (size > bytes.size() - body) {
            error = "a chunk runs past the end of the file";
            return nullptr;
        }
        if (Tag(bytes, at, "fmt ") && size >= 16) {
            format = U16(bytes, body);
            channels = U16(bytes, body + 2);
            rate = static_cast<int>(U32(bytes, body + 4));
            bits = U16(bytes, body + 14);
            // The extensible form names the real format in its sub-format's first two bytes.
            if (format == 0xFFFE && size >= 26) {
                format = U16(bytes, body + 24);
            }
            haveFormat = true;
        } else if (Tag(bytes, at, "data")) {
            data = bytes.subspan(body, size);
            haveData = true;
        }
        at = body + size + (size & 1u);
    }
    if (!haveFormat || !haveData) {
        error = haveFormat ? "no data chunk" : "no format chunk";
        return nullptr;
    }
    const bool isFloat = format == 3 && bits == 32;
    const bool isInteger = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!isFloat && !isInteger) {
        error =
            "unsupported sample format " + std::to_string(format) + " of " + std::to_string(bits) + " bits";
        return nullptr;
    }
    if (channels < 1 || channels > 8 || rate < 1 || rate > 384000) {
        error = "unsupported layout: " + std::to_string(channels) + " channels at " + std::to_string(rate) +
                " Hz";
        return nullptr;
    }
    const std::size_t frameBytes = static_cast<std::size_t>(channels) * static_cast<std::size_t>(bits / 8);
    const std::size_t frames = data.size() / frameBytes;
    if (frames > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        error = "too long";
        return nullptr;
    }
    std::vector<float> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = Sample(data.data() + i * static_cast<std::size_t>(bits / 8), bits, isFloat);
    }
    auto clip = AudioClip::Create(std::move(name), static_cast<std::int32_t>(frames), channels, rate);
    clip->SetSampleData(std::move(samples));
    return clip;
}

} // namespace Engine
