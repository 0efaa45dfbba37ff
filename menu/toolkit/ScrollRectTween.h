#pragma once
// Scrolls a scroll view to a stored normalised position or to where a pivot object lies, eased over a
// duration or at once. The tweens of one scroll view form a group: starting or snapping one stops all.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/core/SceneListeners.h"
#include "foundation/tools/Easing.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace Vorn::Game::Menu {

class ScrollRectTween : public Engine::Behaviour,
                        public Components::ISceneStartListener,
                        public Components::ISceneDestroyListener {
    ENGINE_TYPE("Vorn.Game.Menu.ScrollRectTween")
public:
    enum class TargetType : std::int32_t { NormalizedPosition = 0, Pivot = 1 };

    Engine::Ref<Engine::UI::ScrollRect> scrollRect;
    TargetType targetType = TargetType::NormalizedPosition;
    Engine::Vector2 targetNormalizedPosition;
    Engine::Ref<Engine::UI::RectTransform> targetPivot;
    Engine::UI::RectOffset contentPadding;
    Engine::Vector2 positionOffset;
    float animationDuration = 0.4f;
    SharedUtility::Easing easing = SharedUtility::Easing::InQuad;
    std::array<Engine::Vector3, 4> contentWorldCorners{};

    /// The tweens registered per scroll view; entries of destroyed views are purged as tweens go.
    using Group = std::pair<Engine::Ref<Engine::UI::ScrollRect>, std::vector<Engine::Ref<ScrollRectTween>>>;
    static std::vector<Group>& Groups();

    ScrollRectTween() = default;

    /// Registers this tween in its scroll view's group.
    void Init();
    void Tween();
    void Tween(float delay);
    void Snap();
    /// Stops the group's animations and sets the position at once.
    void Snap(Engine::Vector2 normalizedPosition);
    void Stop();

    Engine::Vector2 NormalizedPosition() const;
    /// Writes only the axes the scroll view scrolls on.
    void SetNormalizedPosition(Engine::Vector2 value);

    Engine::Vector2 GetTargetNormalizedPosition() const;
    Engine::Vector2 WorldToNormalizedPosition(Engine::Vector3 worldPos) const;

    bool IsAnimating() const { return tween_.IsRunning(); }

    void OnSceneStart() override { Init(); }
    void OnSceneDestroy() override { Unregister(); }

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Unregister(); }

private:
    void TweenNow() { Tween(); }
    Engine::Vector2 OffsetTerm() const;
    void StopGroup();
    void Unregister();
    Engine::Routine Animate(Engine::Vector2 target);

    Engine::Coroutine tween_;
};

const Engine::EnumTable& DescribeEnum(ScrollRectTween::TargetType);

} // namespace Vorn::Game::Menu
