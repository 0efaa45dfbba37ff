#include "models/utility/ValueHash.h"

#include "models/utility/TextUnits.h"

namespace Lumio::Utility {

namespace {

// FNV-1a over the 16-bit units, one unit per step.
constexpr std::uint32_t FnvOffset = 2166136261u;
constexpr std::uint32_t FnvPrime = 16777619u;

std::uint32_t FoldUnit(std::uint32_t hash, char16_t unit) {
    return (hash ^ unit) * FnvPrime;
}

} // namespace

std::int32_t ValueHash::OfText(std::u16string_view text) {
    std::uint32_t hash = FnvOffset;
    for (const char16_t unit : text) {
        hash = FoldUnit(hash, unit);
    }
    return static_cast<std::int32_t>(hash);
}

std::int32_t ValueHash::OfText(std::string_view utf8) {
    std::uint32_t hash = FnvOffset;
    std::u16string units; // one code point's units, reused
    for (std::size_t i = 0; i < utf8.size();) {
        units.clear();
        TextUnits::AppendUtf16(units, TextUnits::DecodeUtf8(utf8, i));
        for (const char16_t unit : units) {
            hash = FoldUnit(hash, unit);
        }
    }
    return static_cast<std::int32_t>(hash);
}

} // namespace Lumio::Utility
