#pragma once
// A popup the menu puts in front of the player on its own initiative. Each offer says whether it is
// available; it counts as processed when its popup hides, accepted or not. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "ui/UIElementBase.h"

#include <cstdint>

namespace Vorn::Game::Menu {

class OfferBase : public Engine::Behaviour {
public:
    Engine::Ref<UI::UIElementBase> uiElement;
    /// Lower shows first.
    std::int32_t offerPriority = 0;
    bool Accepted = false;
    /// (offer, accepted)
    Engine::Event<OfferBase*, bool> OnProcessed;

    OfferBase() = default;
    OfferBase& operator=(const OfferBase& other);

    virtual bool IsAvailable() = 0;
    virtual bool IsVisible() const;
    virtual void Processed(bool accepted);
    /// Once per offer: follows the popup's show and hide.
    virtual void Init();
    virtual void OnShow();
    virtual void OnHide();
    virtual void Show();

    static const Engine::FieldTable& DesignerFields();

protected:
    bool inited = false;
};

} // namespace Vorn::Game::Menu
