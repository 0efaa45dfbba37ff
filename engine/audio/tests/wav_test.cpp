// WAVE files into clips: each sample format read to the same values, and files that are not what they
// claim refused with the reason, never read past their end.

#include "engine/audio/WavDecoder.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Engine {
namespace {

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

std::vector<std::uint8_t> Wave(int format, int channels, int rate, int bits,
                               const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> out{'R', 'I', 'F', 'F'};
    Put32(out, static_cast<std::uint32_t>(4 + 8 + 16 + 8 + data.size()));
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, static_cast<std::uint16_t>(format));
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(rate));
    Put32(out, static_cast<std::uint32_t>(rate * channels * bits / 8));
    Put16(out, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(out, static_cast<std::uint16_t>(bits));
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<std::uint8_t> Floats(const std::vector<float>& values) {
    std::vector<std::uint8_t> out(values.size() * 4);
    std::memcpy(out.data(), values.data(), out.size());
    return out;
}

TEST(WavTest, EverySampleFormatReadsToTheSameValues) {
    // Full scale down, silence, half scale up: the same three samples in each format.
    const struct {
        const char* name;
        int format;
        int bits;
        std::vector<std::uint8_t> data;
    } cases[] = {
        {"8-bit", 1, 8, {0x00, 0x80, 0xC0}},
        {"16-bit", 1, 16, {0x00, 0x80, 0x00, 0x00, 0x00, 0x40}},
        {"24-bit", 1, 24, {0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40}},
        {"32-bit", 1, 32, {0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 0, 0x40}},
        {"float", 3, 32, Floats({-1.0f, 0.0f, 0.5f})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto clip = DecodeWav("Tone", Wave(c.format, 1, 22050, c.bits, c.data), error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->name(), "Tone");
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->frequency(), 22050);
        EXPECT_EQ(clip->samples(), 3);
        ASSERT_NE(clip->sampleData(), nullptr);
        EXPECT_EQ(*clip->sampleData(), (std::vector<float>{-1.0f, 0.0f, 0.5f}));
    }
}

TEST(WavTest, StereoFramesKeepTheirChannelsAndAnOddTailIsDropped) {
    std::string error;
    const auto clip = DecodeWav(
        "Pair", Wave(1, 2, 48000, 16, {0x00, 0x40, 0x00, 0xC0, 0x00, 0x20, 0x00, 0xE0, 0x01}), error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->samples(), 2) << "frames, not samples; the byte of a third frame does not make one";
    EXPECT_EQ(*clip->sampleData(), (std::vector<float>{0.5f, -0.5f, 0.25f, -0.25f}));
    EXPECT_FLOAT_EQ(clip->length(), 2.0f / 48000.0f);
}

TEST(WavTest, FilesThatAreNotWhatTheyClaimAreRefusedWithTheReason) {
    std::vector<std::uint8_t> cut = Wave(1, 1, 8000, 16, {0, 0, 0, 0});
    cut.resize(cut.size() - 3);
    std::vector<std::uint8_t> noData = Wave(1, 1, 8000, 16, {});
    noData.resize(noData.size() - 8);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "not a RIFF WAVE file"},
        {"another container", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, "not a RIFF WAVE file"},
        {"cut short", cut, "a chunk runs past the end of the file"},
        {"no data", noData, "no data chunk"},
        {"compressed", Wave(2, 1, 8000, 4, {0}), "unsupported sample format 2 of 4 bits"},
        {"12-bit", Wave(1, 1, 8000, 12, {0, 0}), "unsupported sample format 1 of 12 bits"},
        {"no channels", Wave(1, 0, 8000, 16, {}), "unsupported layout: 0 channels at 8000 Hz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(DecodeWav("Bad", c.bytes, error), nullptr);
        EXPECT_EQ(error, c.reason);
    }
}

TEST(WavTest, SamplesMustMatchTheClipsLength) {
    const auto clip = AudioClip::Create("Short", 2, 2, 44100);
    EXPECT_EQ(clip->sampleData(), nullptr) << "a clip made in code is silent";
    EXPECT_FALSE(clip->SetSampleData({0.1f, 0.2f, 0.3f}));
    EXPECT_EQ(clip->sampleData(), nullptr);
    EXPECT_TRUE(clip->SetSampleData({0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(clip->sampleData()->size(), 4u);
}

} // namespace
} // namespace Engine
