#pragma once
// Turns a scroll view into an endless paged carousel along one axis: the content's active children are laid
// out a fixed step apart, a page leaving the view on one side moves to the other side, and after a drag the
// content glides to the nearest page, or for a short swipe to the next one. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/core/CoroutineX.h"
#include "foundation/tools/Easing.h"

#include <cstdint>
#include <vector>

namespace Vorn::Game::Menu {

class UIInfiniteScroll : public Engine::Behaviour,
                         public Engine::UI::IBeginDragHandler,
                         public Engine::UI::IEndDragHandler {
    ENGINE_TYPE("Vorn.Game.Menu.UIInfiniteScroll")
public:
    /// How far past the far margin a page must go before it is moved back (the near side has none).
    static constexpr float THRESHOLD = 20.0f;

    Engine::Ref<Engine::UI::ScrollRect> scrollRect;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> Items;
    Engine::Vector2 itemOffset;
    SharedUtility::Easing snapEasing = SharedUtility::Easing::Linear;
    float snapDuration = 0.15f;
    float snapVelocityLimit = 500.0f;

    UIInfiniteScroll() = default;
    UIInfiniteScroll& operator=(const UIInfiniteScroll& other);

    bool IsDragging() const { return isDragging_; }
    bool IsSettled() const { return isSettled_; }
    Engine::Vector2 DisableMargin() const { return disableMargin; }

    void Refresh();
    /// The nearest page, counting laps (may be negative or past the page count).
    std::int32_t GetCurrentPage() const;
    void SnapTo(std::int32_t deltaPage);
    Engine::Vector2 GetAnchoredPos(std::int32_t index) const;
    Engine::Vector2 GetPositionforPage(std::int32_t page) const;

    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;
    void OnScroll(Engine::Vector2 position);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine Snap(std::int32_t page);
    bool Vertical() const;
    void Wrap();

    Engine::Vector2 disableMargin;
    Engine::Vector2 initialContentPos;
    std::int32_t snapDeltaPage = 0;
    bool isDragging_ = false;
    bool isSettled_ = false;
    std::int32_t dragBeginPage = 0;
    SharedUtility::CoroutineX currentSnap;
    bool subscribed_ = false;
};

} // namespace Vorn::Game::Menu
