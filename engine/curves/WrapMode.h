#pragma once
// How a curve reads outside its keys. The values are those stored in scene and template files.

#include <cstdint>

namespace Engine {

enum class WrapMode : std::int32_t {
    Default = 0,      ///< as Clamp
    Once = 1,         ///< hold the end key's value
    Clamp = 1,        ///< the same as Once
    Loop = 2,         ///< repeat the keyed span
    PingPong = 4,     ///< run the keyed span forwards, then backwards
    ClampForever = 8, ///< hold the end key's value
};

} // namespace Engine
