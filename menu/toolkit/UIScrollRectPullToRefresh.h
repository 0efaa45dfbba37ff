#pragma once
// Pulling a vertical list down past its top by the required distance and letting go asks for a refresh:
// the list is held open, the spinner turns, and the owner calls EndRefreshing when its work is done.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/storage/Haptics.h"
#include "models/FloatRange.h"

namespace Vorn::Game::Menu {

class UIScrollRectPullToRefresh : public Engine::Behaviour,
                                  public Engine::UI::IBeginDragHandler,
                                  public Engine::UI::IEndDragHandler {
    ENGINE_TYPE("Vorn.Game.Menu.UIScrollRectPullToRefresh")
public:
    Engine::Ref<Engine::UI::ScrollRect> m_ScrollRect;
    Game::HapticPattern vibration = Game::HapticPattern::Selection;
    Engine::Ref<Engine::UI::Image> indicatorImage;
    float m_PullDistanceRequiredRefresh = 150.0f;
    Lumio::Shared::Models::FloatRange indicatorPullRotation;
    float indicatorLoadingRotationSpeed = 0.0f;
    Engine::Event<> onPullToRefresh;

    UIScrollRectPullToRefresh() = default;

    /// Scrolling back on; the list's elasticity returns it to the top.
    void EndRefreshing();
    float Progress() const { return m_Progress; }
    bool IsRefreshing() const { return m_IsRefreshing; }
    bool IsPulled() const { return m_IsPulled; }

    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnValueChanged(Engine::Vector2 position);
    void Pull(float distance);

    float m_InitialPosition = 0.0f;
    float m_Progress = 0.0f;
    bool m_IsPulled = false;
    bool m_IsRefreshing = false;
    Engine::Vector2 m_PositionStop;
    bool dragging = false;
    bool subscribed_ = false;
};

} // namespace Vorn::Game::Menu
