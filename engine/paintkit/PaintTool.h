#pragma once
// A painter of the texture-painting kit: a colour and a radius, stamped at a hit point (facing along a
// rotation) or along a line into every paintable texture it reaches. The decal stamps its shape, the
// sphere a round blot. Without a graphics device nothing is drawn or recorded. Main thread.

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string_view>

namespace Engine {

class PaintTool : public Component {
public:
    PaintTool& operator=(const PaintTool& other) = default;

    const Color& color() const { return color_; }
    void SetColor(const Color& value) { color_ = value; }
    float radius() const { return radius_; }
    void SetRadius(float value) { radius_ = value; }

    /// One stamp at `position`, facing along `rotation`'s forward.
    void HandleHitPoint(bool preview, int priority, float pressure, int seed, const Vector3& position,
                        const Quaternion& rotation);
    /// Stamps from `start` to `end`, each facing along `rotation`'s forward.
    void HandleHitLine(bool preview, int priority, float pressure, int seed, const Vector3& start,
                       const Vector3& end, const Quaternion& rotation);

    static const FieldTable& DesignerFields();

protected:
    /// The kind's word in the journal ("decal", "sphere").
    virtual std::string_view Kind() const = 0;

private:
    Color color_ = Color(1.0f, 1.0f, 1.0f, 1.0f);
    float radius_ = 0.5f;
};

class PaintDecal : public PaintTool {
    ENGINE_TYPE("Engine.PaintDecal")
protected:
    std::string_view Kind() const override { return "decal"; }
};

class PaintSphere : public PaintTool {
    ENGINE_TYPE("Engine.PaintSphere")
protected:
    std::string_view Kind() const override { return "sphere"; }
};

} // namespace Engine
