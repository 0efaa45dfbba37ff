#pragma once
// A line through a list of points, with widths and colours from start to end.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <span>
#include <vector>

namespace Engine {

class LineRenderer : public Renderer {
    ENGINE_TYPE("Engine.LineRenderer")
public:
    LineRenderer() = default;
    LineRenderer& operator=(const LineRenderer& other) = default;

    /// Growing adds points at the origin; shrinking drops the last ones.
    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    /// The origin for an index out of range.
    Vector3 GetPosition(int index) const;
    /// Ignored for an index out of range.
    void SetPosition(int index, const Vector3& position);
    /// Replaces every point (the count follows).
    void SetPositions(std::span<const Vector3> positions);
    int GetPositions(std::span<Vector3> out) const;

    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float width) { endWidth_ = width; }
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float multiplier) { widthMultiplier_ = multiplier; }
    Color startColor() const { return startColor_; }
    void SetStartColor(const Color& color) { startColor_ = color; }
    Color endColor() const { return endColor_; }
    void SetEndColor(const Color& color) { endColor_ = color; }

private:
    std::vector<Vector3> positions_{Vector3::zero, Vector3::forward};
    bool useWorldSpace_ = true;
    bool loop_ = false;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    float widthMultiplier_ = 1.0f;
    Color startColor_{1.0f, 1.0f, 1.0f, 1.0f};
    Color endColor_{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Engine
