/*
 * Drives one mode toggle and the objects around it that show whether the mode is locked. Init ties
 * the toggle to its group and lets its interactable events swap the material. SetDisabled changes
 * the lock, and SetMinRequiredTrophies then reads that lock to decide whether the requirement is
 * visible, so the lock has to be set first.
 */
#include "social/matchmaking/SelectGameModeVisualizer.h"

#include "engine/core/GameObject.h"
#include "ui/UIToggleGroup.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationOrder.h"

namespace Vorn::Game::Social {

// inited_ is not copied, so the target still does its own Init and its own event bindings.
SelectGameModeVisualizer& SelectGameModeVisualizer::operator=(const SelectGameModeVisualizer& other) {
    Engine::Behaviour::operator=(other);
    gameModeId = other.gameModeId;
    toggle = other.toggle;
    requiredTrophies = other.requiredTrophies;
    materialSwapper = other.materialSwapper;
    enableOnLocked = other.enableOnLocked;
    disableOnLocked = other.disableOnLocked;
    return *this;
}

const Engine::FieldTable& SelectGameModeVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("gameModeId", &SelectGameModeVisualizer::gameModeId)
                                  .Field("toggle", &SelectGameModeVisualizer::toggle)
                                  .Field("requiredTrophies", &SelectGameModeVisualizer::requiredTrophies)
                                  .Field("materialSwapper", &SelectGameModeVisualizer::materialSwapper)
                                  .Field("enableOnLocked", &SelectGameModeVisualizer::enableOnLocked)
                                  .Field("disableOnLocked", &SelectGameModeVisualizer::disableOnLocked);
    return table;
}

void SelectGameModeVisualizer::Init() {
    // Without a toggle inited_ stays false, so Init can be called again once one is set. After
    // that, repeated calls do not bind the events twice.
    if (inited_ || !toggle) {
        return;
    }
    inited_ = true;
    if (toggle->toggleGroup) {
        toggle->toggleGroup->Register(toggle.Get());
    }
    toggle->onInteractable.Add(Engine::Action<>::Bind<&SelectGameModeVisualizer::OnInteractable>(this));
    toggle->onUninteractable.Add(Engine::Action<>::Bind<&SelectGameModeVisualizer::OnUninteractable>(this));
}

void SelectGameModeVisualizer::OnInteractable() {
    if (materialSwapper) {
        // -1 stands for no replacement material, the unlocked look.
        materialSwapper->SwapMaterial(-1);
    }
}

void SelectGameModeVisualizer::OnUninteractable() {
    if (materialSwapper) {
        materialSwapper->SwapMaterial(0);
    }
}

void SelectGameModeVisualizer::SetSelected(bool selected) {
    if (toggle) {
        toggle->SetState(selected);
    }
}

void SelectGameModeVisualizer::SetDisabled(bool disabled) {
    if (!toggle) {
        return;
    }
    // A mode being locked is switched off as well, so it cannot stay selected. Unlocking does not
    // select it again.
    if (disabled) {
        toggle->SetState(false);
    }
    toggle->SetInteractable(!disabled);
    // The two lists are opposites: one is shown while locked, the other while unlocked. Empty
    // entries are skipped.
    for (const auto& object : enableOnLocked) {
        if (object) {
            object->gameObject()->SetActive(disabled);
        }
    }
    for (const auto& object : disableOnLocked) {
        if (object) {
            object->gameObject()->SetActive(!disabled);
        }
    }
}

// A minimum of 300 gives the translated "Unlock at", the trophy sprite and a coloured 300; a
// minimum of 0 gives an empty text.
void SelectGameModeVisualizer::SetMinRequiredTrophies(int minTrophies) {
    if (!requiredTrophies) {
        return;
    }
    if (minTrophies >= 1) {
        requiredTrophies->SetTextValue(UI::Localization::Translate(UnlockAt) +
                                       " <size=45><sprite name=trophy><color=#FEDF19>" +
                                       UI::LocalizationOrder::FixOrder(minTrophies) + "</color>");
    } else {
        requiredTrophies->SetTextValue("");
    }
    // Visibility follows the lock and not the number: an unlocked mode hides its text even if a
    // minimum was passed.
    requiredTrophies->gameObject()->SetActive(IsDisabled());
}

} // namespace Vorn::Game::Social
