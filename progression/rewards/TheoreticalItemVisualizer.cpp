/*
 * Drives the reveal panel of one item. Visualize stores the item in Target and calls the virtual
 * OnUpdated, which draws from Target and then raises the update event. Subclasses build their own
 * OnUpdated from the protected steps, so Target has to be set before any of them runs. Clean
 * empties Target and hides the panel, and ItemId tells listeners of the event which item is shown.
 */
#include "progression/rewards/TheoreticalItemVisualizer.h"

#include "online/LumioManager.h"
#include "online/LumioTime.h"

#include <algorithm>

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::TheoreticalItem;
using Networking::LumioManager;

TheoreticalItemVisualizer& TheoreticalItemVisualizer::operator=(const TheoreticalItemVisualizer& other) {
    BasicUniversalVisualizer::operator=(other);
    expireTime = other.expireTime;
    enableOnExpire = other.enableOnExpire;
    uiElement = other.uiElement;
    youHaveAmount = other.youHaveAmount;
    return *this;
}

const Engine::FieldTable& TheoreticalItemVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable(&BasicUniversalVisualizer::DesignerFields())
                                  .Field("expireTime", &TheoreticalItemVisualizer::expireTime)
                                  .Field("enableOnExpire", &TheoreticalItemVisualizer::enableOnExpire)
                                  .Field("uiElement", &TheoreticalItemVisualizer::uiElement)
                                  .Field("youHaveAmount", &TheoreticalItemVisualizer::youHaveAmount);
    return table;
}

void TheoreticalItemVisualizer::Visualize(TheoreticalItem item) {
    Target = std::move(item);
    OnUpdated();
}

void TheoreticalItemVisualizer::ShowTarget() {
    if (UI::UIElementBase* panel = uiElement.Get()) {
        panel->Show();
    }
    SetPicture(Target ? Target->id : std::string());
    SetCount(Target ? static_cast<float>(Target->amount) : 0.0f);
    const std::int64_t expire = Target ? Target->expire : 0;
    // Set both ways on each pass, because a view can be given one item after another: an item with
    // expire 0 has to hide what an expiring one before it switched on.
    for (const auto& object : enableOnExpire) {
        if (Engine::GameObject* o = object.Get()) {
            o->SetActive(expire > 0);
        }
    }
    if (UI::UINumericalText* label = expireTime.Get()) {
        label->gameObject()->SetActive(expire > 0);
        // With 12999 ms left the label gets 12; the division drops the rest.
        if (expire > 0) {
            // Whole seconds: the millisecond difference divided as integers.
            label->SetValue(static_cast<float>((expire - Networking::LumioTime::ServerUtc()) / 1000));
        }
    }
}

void TheoreticalItemVisualizer::OnUpdated() {
    ShowTarget();
    RaiseUpdated();
}

void TheoreticalItemVisualizer::TweenHeldAmount() {
    UI::UINumericalTextTweener* counter = youHaveAmount.Get();
    if (counter == nullptr || !Target || !LumioManager::HasInstanceCheck()) {
        return;
    }
    // The grant must not be in the inventory yet: 50 held and 20 granted counts from 50 to 70,
    // while an inventory that already had the 20 would count from 70 to 90.
    const auto held =
        static_cast<float>(LumioManager::Inst()->Inventory.GetItemAmount(Target->id, Target->itemClass));
    counter->Tween(held, held + static_cast<float>(Target->amount), {});
}

void TheoreticalItemVisualizer::Clean() {
    // The update event is not raised here, so listeners are not told that the item is gone.
    Target.reset();
    if (UI::UIElementBase* panel = uiElement.Get()) {
        panel->Hide();
    }
}

bool TheoreticalItemVisualizer::CanVisualize(const TheoreticalItem& item) const {
    // Kept in a local because ItemClasses returns by value: two calls would give iterators into
    // two different vectors. An empty list matches no item.
    const std::vector<std::string> classes = ItemClasses();
    return std::find(classes.begin(), classes.end(), item.itemClass) != classes.end();
}

std::optional<std::string> TheoreticalItemVisualizer::ItemId() const {
    return Target ? std::optional<std::string>(Target->id) : std::nullopt;
}

TheoreticalVisualizer& TheoreticalVisualizer::operator=(const TheoreticalVisualizer& other) {
    TheoreticalItemVisualizer::operator=(other);
    itemClasses = other.itemClasses;
    return *this;
}

const Engine::FieldTable& TheoreticalVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable(&TheoreticalItemVisualizer::DesignerFields())
                                  .Field("itemClasses", &TheoreticalVisualizer::itemClasses);
    return table;
}

void TheoreticalVisualizer::OnUpdated() {
    // The steps are listed again instead of calling the base version, so the event is raised once,
    // after the count has been started.
    ShowTarget();
    TweenHeldAmount();
    RaiseUpdated();
}

} // namespace Vorn::Game::Menu
