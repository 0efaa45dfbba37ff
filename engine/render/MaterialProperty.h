#pragma once
// One material property value: colour, float, int, vector or texture with its scale and offset.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <cstdint>
#include <memory>

namespace Engine {

class Texture2D;

enum class MaterialPropertyType : std::int32_t { Color = 0, Float = 1, Int = 2, Vector = 3, Texture = 4 };

struct MaterialValue {
    MaterialPropertyType type = MaterialPropertyType::Float;
    Color color;
    float number = 0.0f;
    std::int32_t integer = 0;
    Vector4 vector;
    std::shared_ptr<Texture2D> texture;
    Vector2 textureScale = Vector2::one;
    Vector2 textureOffset = Vector2::zero;

    static MaterialValue OfColor(const Color& value) {
        MaterialValue v;
        v.type = MaterialPropertyType::Color;
        v.color = value;
        return v;
    }
    static MaterialValue OfFloat(float value) {
        MaterialValue v;
        v.number = value;
        return v;
    }
    static MaterialValue OfInt(std::int32_t value) {
        MaterialValue v;
        v.type = MaterialPropertyType::Int;
        v.integer = value;
        return v;
    }
    static MaterialValue OfVector(const Vector4& value) {
        MaterialValue v;
        v.type = MaterialPropertyType::Vector;
        v.vector = value;
        return v;
    }
    static MaterialValue OfTexture(std::shared_ptr<Texture2D> value) {
        MaterialValue v;
        v.type = MaterialPropertyType::Texture;
        v.texture = std::move(value);
        return v;
    }
};

} // namespace Engine
