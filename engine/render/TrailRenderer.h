#pragma once
// A trail behind a moving object: after each frame's LateUpdate a point is added where the object has
// moved at least minVertexDistance since the last one, and points older than `time` seconds go.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace Engine {

class TrailRenderer : public Renderer {
    ENGINE_TYPE("Engine.TrailRenderer")
public:
    TrailRenderer() = default;
    TrailRenderer& operator=(const TrailRenderer& other);

    /// Seconds a point lives.
    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    bool emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float width) { endWidth_ = width; }
    Color startColor() const { return startColor_; }
    void SetStartColor(const Color& color) { startColor_ = color; }
    Color endColor() const { return endColor_; }
    void SetEndColor(const Color& color) { endColor_ = color; }

    int positionCount() const { return static_cast<int>(points_.size()); }
    /// Oldest first; the origin for an index out of range.
    Vector3 GetPosition(int index) const;
    void Clear();

    /// Ages and extends every awake trail at game time `now` (the render layer's loop calls it).
    static void UpdateAll(float now);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Point {
        Vector3 position;
        float born;
    };
    void Step(float now);

    float time_ = 5.0f;
    bool emitting_ = true;
    float minVertexDistance_ = 0.1f;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    Color startColor_{1.0f, 1.0f, 1.0f, 1.0f};
    Color endColor_{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<Point> points_;
};

} // namespace Engine
