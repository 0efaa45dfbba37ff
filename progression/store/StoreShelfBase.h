#pragma once
// A store shelf: one card per storefront entry, cloned from the designer's template as needed and never
// destroyed (a shorter list hides the cards it does not use), the shelf's expiry countdown, and a layout
// rebuild of its parent after each update. The concrete shelves fill the cards in UpdateItems. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/MonoModuleBase.h"
#include "foundation/core/TaskMaster.h"
#include "menu/collection/TimeVisualizer.h"
#include "ui/UIElement.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class ShopManager;

template <class TItem, class TVisualiser>
class StoreShelfBase : public SharedUtility::MonoModuleBase<ShopManager> {
public:
    /// A layout rebuild waits this long after an update.
    static constexpr float RebuildDelaySeconds = 0.1f;

    /// The cards in creation order; only ever grows.
    std::vector<Engine::Ref<TVisualiser>> visualizers;
    Engine::Ref<TVisualiser> visualizerTemplate;
    Engine::Ref<TimeVisualizer> validUntilTimer;
    bool disableIfShelfIsEmpty = true;
    bool rebuildLayoutOnUpdate = false;
    /// Looked up at initialisation when the layout is rebuilt on update.
    Engine::Ref<UI::UIElement> uiElement;

    void Destroy() override {
        MonoModuleBase::Destroy();
        RemoveShowListeners();
    }

    /// The cards for the list, then the countdown to its expiry (UTC milliseconds).
    virtual void UpdateShelf(const std::string& storeShelf, const std::vector<TItem>& items,
                             std::int64_t validUntil) {
        UpdateItems(storeShelf, items);
        if (TimeVisualizer* timer = validUntilTimer.Get()) {
            timer->StopTask();
            timer->SetTimerUtc(static_cast<double>(validUntil));
            timer->StartTask();
        }
    }

    /// The base step: shows the shelf only with entries and makes enough cards.
    virtual void UpdateItems(const std::string& storeShelf, const std::vector<TItem>& storeItems) {
        (void)storeShelf;
        if (disableIfShelfIsEmpty) {
            this->gameObject()->SetActive(!storeItems.empty());
        }
        if (TVisualiser* prototype = visualizerTemplate.Get()) {
            while (visualizers.size() < storeItems.size()) {
                TVisualiser* copy = Engine::Instantiate(prototype, prototype->transform()->parent(), false);
                visualizers.emplace_back(copy);
            }
        }
        if (rebuildLayoutOnUpdate) {
            RebuildWithDelay();
        }
    }

    /// Redraws every card, shown or hidden, in list order.
    virtual void Refresh() {
        for (const auto& card : visualizers) {
            if (TVisualiser* c = card.Get()) {
                c->OnUpdated();
            }
        }
    }

    void RebuildWithDelay() {
        Engine::Ref<StoreShelfBase> self = this;
        SharedUtility::TaskMaster::AddDelayed(Engine::Action<>([self] {
                                                  if (StoreShelfBase* shelf = self.Get()) {
                                                      shelf->RebuildLayout();
                                                  }
                                              }),
                                              RebuildDelaySeconds);
    }

    void RebuildLayout() {
        Engine::Transform* parent = this->transform()->parent();
        if (parent == nullptr) {
            return;
        }
        if (auto* rect = parent->gameObject()->template GetComponent<Engine::UI::RectTransform>()) {
            Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*rect);
        }
    }

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable()
                                      .Field("visualizerTemplate", &StoreShelfBase::visualizerTemplate)
                                      .Field("validUntilTimer", &StoreShelfBase::validUntilTimer)
                                      .Field("disableIfShelfIsEmpty", &StoreShelfBase::disableIfShelfIsEmpty)
                                      .Field("rebuildLayoutOnUpdate", &StoreShelfBase::rebuildLayoutOnUpdate);
        return table;
    }

protected:
    StoreShelfBase() = default;
    StoreShelfBase& operator=(const StoreShelfBase& other) {
        MonoModuleBase::operator=(other);
        visualizerTemplate = other.visualizerTemplate;
        validUntilTimer = other.validUntilTimer;
        disableIfShelfIsEmpty = other.disableIfShelfIsEmpty;
        rebuildLayoutOnUpdate = other.rebuildLayoutOnUpdate;
        return *this;
    }

    void OnInitialize() override {
        MonoModuleBase::OnInitialize();
        setUp_ = true;
        if (TVisualiser* prototype = visualizerTemplate.Get()) {
            prototype->gameObject()->SetActive(false);
        }
        if (rebuildLayoutOnUpdate) {
            RebuildLayout();
            RebuildWithDelay();
            // One listener however often the shelf is enabled again.
            RemoveShowListeners();
            uiElement = this->gameObject()->template GetComponentInParent<UI::UIElement>(true);
            if (UI::UIElement* screen = uiElement.Get()) {
                screen->onShowEvents.Add(ShowListener());
            }
        }
    }

    void OnEnable() override {
        if (setUp_) {
            OnInitialize();
        }
    }

    void OnDisable() override {
        if (TimeVisualizer* timer = validUntilTimer.Get()) {
            timer->StopTask();
        }
    }

    void OnDestroy() override { RemoveShowListeners(); }

private:
    bool setUp_ = false;

    Engine::Action<> ShowListener() {
        return Engine::Action<>::Bind<&StoreShelfBase::RebuildWithDelay>(this);
    }

    void RemoveShowListeners() {
        if (UI::UIElement* screen = uiElement.Get()) {
            screen->onShowEvents.Remove(ShowListener());
        }
    }
};

} // namespace Vorn::Game::Menu
