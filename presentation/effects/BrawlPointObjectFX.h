#pragma once
// What a player sees of a score pickup: it flies from the victim's chest to the pickup's resting place on
// its speed and height curves, spinning, and scales up as it appears and down as it is taken or expires.
// It lives on a child of the pickup; a headless server removes it. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "match/modes/brawl/BrawlPointEffects.h"
#include "models/MinMaxFloat.h"

#include <vector>

namespace Engine {
class Renderer;
}

namespace Vorn::Gameplay {

class BrawlPointObject;

class BrawlPointObjectFX : public BrawlPointEffects {
    ENGINE_TYPE("Vorn.Gameplay.BrawlPointObjectFX")
public:
    static constexpr float ShowScaleDuration = 0.6f;
    static constexpr float HideScaleDuration = 0.2f;

    BrawlPointObjectFX() = default;
    BrawlPointObjectFX& operator=(const BrawlPointObjectFX& other);

    Lumio::Shared::Models::MinMaxFloat tweenDuration{0.2f, 0.4f};
    float rotationSpeed = 270.0f;
    float heightCurvePower = 1.0f;
    Engine::AnimationCurve heightCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f);
    Engine::AnimationCurve speedCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve scaleUpCurve = Engine::AnimationCurve::Linear(0.5f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve scaleDownCurve = Engine::AnimationCurve::Linear(0.5f, 0.0f, 1.0f, 1.0f);

    Engine::Vector3 tweenFromPos;
    /// Game times: the flight's start and end.
    Lumio::Shared::Models::MinMaxFloat tweenTimeline;
    Engine::Vector3 localEulerAngles;
    Engine::Ref<BrawlPointObject> coin;
    std::vector<Engine::Ref<Engine::Renderer>> renderers;
    Engine::Vector3 localPositionOffset;
    bool IsVisible = true;

    void Show(const Engine::Vector3& fromWorldPos) override;
    /// The claimer is passed for listeners to come; the shrink is the same for everyone.
    void Claim(PlayerData* player) override;
    void SetVisibility(bool visible) override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetUniformScale(Engine::Vector3 scale);

    Engine::Tween showScale;
    Engine::Tween hideScale;
};

} // namespace Vorn::Gameplay
