#pragma once
// The one JSON spelling of a layer mask in weapon settings: the engine's 32-bit layer set as a number.
// Written as the signed value; read from any integer that fits 32 bits, signed or unsigned, so a tool
// that writes the set unsigned (4294967295 for every layer) reads back the same mask.

#include "engine/physics/LayerMask.h"
#include "models/JsonReader.h"
#include "models/JsonTraits.h"

#include <cstdint>
#include <limits>

template <>
struct Lumio::Utility::JsonConverter<Engine::LayerMask> {
    static Json Write(const Engine::LayerMask& mask) { return Json(mask.value); }

    static bool Read(const Json& token, Engine::LayerMask& mask, JsonReader& reader) {
        std::int64_t value = 0;
        if (!reader.ReadOrdinary(token, value)) {
            return false;
        }
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::uint32_t>::max()) {
            return reader.Fail("layer mask out of 32 bits");
        }
        mask.value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
        return true;
    }
};
