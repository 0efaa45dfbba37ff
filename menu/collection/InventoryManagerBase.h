#pragma once
// A collection screen of the menu: one screen element and the cards made for it, in display order.
// Hears each show and hide of its screen. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoModuleBase.h"
#include "menu/MenuManager.h"
#include "ui/UIElement.h"

#include <vector>

namespace Vorn::Game::Menu {

template <class TVisualizer, class TItem>
class InventoryManagerBase : public MenuModule {
public:
    Engine::Ref<UI::UIElement> uiElement;
    /// Owned by the scene tree under the template's parent; only referred to here.
    std::vector<TVisualizer*> List;

    void OnInitialize() override {
        if (UI::UIElement* element = uiElement.Get()) {
            element->onShowEvents.Add(Engine::Action<>::Bind<&InventoryManagerBase::CallShow>(this));
            element->onHideEvents.Add(Engine::Action<>::Bind<&InventoryManagerBase::CallHide>(this));
        }
    }
    void Destroy() override {
        if (UI::UIElement* element = uiElement.Get()) {
            element->onShowEvents.Remove(Engine::Action<>::Bind<&InventoryManagerBase::CallShow>(this));
            element->onHideEvents.Remove(Engine::Action<>::Bind<&InventoryManagerBase::CallHide>(this));
        }
    }
    virtual void OnShow() {}
    virtual void OnHide() {}

    bool IsScreenVisible() const { return uiElement && uiElement->IsVisible(); }

    /// The card showing `id`, or null.
    TVisualizer* FindCard(const std::string& id) const {
        for (TVisualizer* card : List) {
            if (card != nullptr && card->ItemId() == id) {
                return card;
            }
        }
        return nullptr;
    }

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable().Field("uiElement", &InventoryManagerBase::uiElement);
        return table;
    }

protected:
    InventoryManagerBase() = default;
    InventoryManagerBase& operator=(const InventoryManagerBase& other) {
        MenuModule::operator=(other);
        uiElement = other.uiElement;
        return *this;
    }

private:
    void CallShow() { OnShow(); }
    void CallHide() { OnHide(); }
};

} // namespace Vorn::Game::Menu
