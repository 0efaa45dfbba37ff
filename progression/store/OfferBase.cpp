/*
 * Turns a popup's show and hide into one result per showing. Init hooks both events, OnShow clears
 * Accepted, and OnHide reports its value through OnProcessed. Code that accepts an offer must
 * therefore set Accepted while the popup is open.
 */
#include "progression/store/OfferBase.h"

#include "foundation/tools/ToolsInvoke.h"

namespace Vorn::Game::Menu {

OfferBase& OfferBase::operator=(const OfferBase& other) {
    // The inited flag is left out, so a copy can still hook its popup in its own Init.
    Behaviour::operator=(other);
    uiElement = other.uiElement;
    offerPriority = other.offerPriority;
    return *this;
}

const Engine::FieldTable& OfferBase::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &OfferBase::uiElement)
                                  .Field("offerPriority", &OfferBase::offerPriority);
    return table;
}

bool OfferBase::IsVisible() const {
    const UI::UIElementBase* popup = uiElement.Get();
    return popup != nullptr && popup->IsVisible();
}

void OfferBase::Processed(bool accepted) {
    SharedUtility::Tools::SafeInvoke(OnProcessed, this, accepted);
}

void OfferBase::Init() {
    if (inited) {
        return;
    }
    inited = true;
    if (UI::UIElementBase* popup = uiElement.Get()) {
        popup->onShowEvents.Add(Engine::Action<>::Bind<&OfferBase::OnShow>(this));
        popup->onHideEvents.Add(Engine::Action<>::Bind<&OfferBase::OnHide>(this));
    }
}

void OfferBase::OnShow() {
    // Without this, an acceptance from an earlier showing would be reported again when the popup
    // is merely closed.
    Accepted = false;
}

void OfferBase::OnHide() {
    Processed(Accepted);
}

void OfferBase::Show() {
    if (UI::UIElementBase* popup = uiElement.Get()) {
        popup->Show();
    }
}

} // namespace Vorn::Game::Menu
