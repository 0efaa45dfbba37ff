/*
 * Turns the module's season, progress and slot views into the fill and texts of one bar. The
 * component's start, the module's update event and callers with their own key count all end in the
 * Refresh overload that takes a number. That overload works out which slots are still open, leaves
 * the arithmetic to ComputeNextItemBar and writes the result to whichever widgets are set. Season
 * and progress stay owned by the module and are read afresh on each refresh.
 */
#include "progression/battlepass/BattlePassNextItemSlider.h"

#include "online/LumioManager.h"
#include "progression/battlepass/BattlePassManager.h"
#include "ui/UIButtonBase.h"
#include "ui/localization/LocalizationOrder.h"

namespace Vorn::Game::Menu {

using Networking::LumioManager;

// Copies just the designer fields. The taken module and the inited flag stay as they were, so a
// copy still runs its own Init and makes its own subscriptions.
BattlePassNextItemSlider& BattlePassNextItemSlider::operator=(const BattlePassNextItemSlider& other) {
    Behaviour::operator=(other);
    fillImage = other.fillImage;
    displayValue = other.displayValue;
    currentIndexText = other.currentIndexText;
    nextIndexText = other.nextIndexText;
    enableOnReadyToClaim = other.enableOnReadyToClaim;
    prependKeyIcon = other.prependKeyIcon;
    return *this;
}

const Engine::FieldTable& BattlePassNextItemSlider::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("fillImage", &BattlePassNextItemSlider::fillImage)
            .Field("displayValue", &BattlePassNextItemSlider::displayValue)
            .Field("currentIndexText", &BattlePassNextItemSlider::currentIndexText)
            .Field("nextIndexText", &BattlePassNextItemSlider::nextIndexText)
            .Field("enableOnReadyToClaim", &BattlePassNextItemSlider::enableOnReadyToClaim)
            .Field("prependKeyIcon", &BattlePassNextItemSlider::prependKeyIcon);
    return table;
}

BattlePassManager* BattlePassNextItemSlider::Module() const {
    // Before Init has taken a module the menu is asked directly, so the getters already work on a
    // bar that has not started.
    if (BattlePassManager* taken = manager.Get()) {
        return taken;
    }
    return BattlePassManager::FromMenu();
}

// The pointer leads into the module's optional, so use it at once and don't keep it across a
// season change.
const Lumio::Shared::Models::BattlePass* BattlePassNextItemSlider::Current() const {
    const BattlePassManager* module = Module();
    return module != nullptr && module->Current ? &*module->Current : nullptr;
}

const Lumio::Shared::Models::BattlePassPlayerProgress* BattlePassNextItemSlider::Progress() const {
    const BattlePassManager* module = Module();
    return module != nullptr ? &module->Progress : nullptr;
}

float BattlePassNextItemSlider::FillAmount() const {
    const Engine::UI::Image* image = fillImage.Get();
    return image != nullptr ? image->fillAmount() : 0.0f;
}

void BattlePassNextItemSlider::Init() {
    if (inited) {
        return;
    }
    // Set before the Refresh below, which comes back into Init; without this order the two would
    // call each other endlessly.
    inited = true;
    manager = BattlePassManager::FromMenu();
    if (BattlePassManager* module = manager.Get()) {
        module->OnUpdated.Add(Engine::Action<>::Bind<&BattlePassNextItemSlider::OnModuleUpdated>(this));
    }
    if (auto* button = GetComponent<UI::UIButtonBase>()) {
        button->onClickEvent.Add(Engine::Action<>::Bind<&BattlePassNextItemSlider::OnClicked>(this));
    }
    Refresh();
}

void BattlePassNextItemSlider::OnDestroy() {
    // Uses the stored reference rather than Module(), so the handler is removed from the very
    // module it was added to.
    if (BattlePassManager* module = manager.Get()) {
        module->OnUpdated.Remove(Engine::Action<>::Bind<&BattlePassNextItemSlider::OnModuleUpdated>(this));
    }
    if (auto* button = GetComponent<UI::UIButtonBase>()) {
        button->onClickEvent.Remove(Engine::Action<>::Bind<&BattlePassNextItemSlider::OnClicked>(this));
    }
}

void BattlePassNextItemSlider::OnClicked() {
    if (BattlePassManager* module = Module(); module != nullptr && module->uiElement) {
        module->uiElement->Show();
    }
}

void BattlePassNextItemSlider::Refresh() {
    Refresh(LumioManager::HasInstanceCheck() ? LumioManager::Inst()->Inventory.Keys.Value : 0);
}

void BattlePassNextItemSlider::Refresh(std::int32_t playerKeys) {
    const Lumio::Shared::Models::BattlePass* season = Current();
    if (season == nullptr) {
        return;
    }
    // On the first call Init draws once with the full balance; the code below then draws again
    // with the count passed in, which therefore wins.
    Init();
    const BattlePassManager* module = Module();
    const auto open = [](const std::vector<Engine::Ref<BattlePassItemVisualizer>>& views) {
        std::vector<bool> flags;
        flags.reserve(views.size());
        for (const auto& view : views) {
            // A slot is open when its view exists, has a reward and is not claimed yet. Missing
            // views still push false, which keeps flag index equal to tier.
            flags.push_back(view && view->Target() && !view->Claimed());
        }
        return flags;
    };
    const NextItemBar bar =
        ComputeNextItemBar(*season, module->Progress, playerKeys, open(module->free), open(module->premium));
    if (Engine::UI::Image* image = fillImage.Get()) {
        image->SetFillAmount(bar.fill);
    }
    if (UI::LocalizedText* text = displayValue.Get()) {
        text->SetTextValue(FormatNextItemBar(bar, prependKeyIcon));
    }
    // The tier index is shown as it is, without adding one: a next tier of 3 gives the labels 3
    // and 4.
    if (UI::LocalizedText* text = currentIndexText.Get()) {
        text->SetTextValue(UI::LocalizationOrder::FixOrder(bar.next));
    }
    if (UI::LocalizedText* text = nextIndexText.Get()) {
        text->SetTextValue(UI::LocalizationOrder::FixOrder(bar.next + 1));
    }
    for (const auto& object : enableOnReadyToClaim) {
        if (object) {
            object->SetActive(bar.ReadyToClaim());
        }
    }
}

} // namespace Vorn::Game::Menu
