/*
 * Turns one inventory item into a line of text and an icon by searching the title data in a fixed
 * order, where the first hit wins. UpdateUI makes the choice and each of its paths ends in Set,
 * which alone touches the label and the image. Nothing is remembered between calls, so a change of
 * pass or of ownership shows only at the next UpdateUI.
 */
#include "menu/collection/HowToUnlockVisualizer.h"

#include "engine/core/GameObject.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"
#include "ui/localization/Localization.h"

namespace Vorn::Game::Menu {

namespace {
using Networking::LumioManager;
using Networking::Title;
} // namespace

HowToUnlockVisualizer& HowToUnlockVisualizer::operator=(const HowToUnlockVisualizer& other) {
    Engine::Behaviour::operator=(other);
    battlePassIcon = other.battlePassIcon;
    trophyRoadIcon = other.trophyRoadIcon;
    chestsIcon = other.chestsIcon;
    howToUnlockLabel = other.howToUnlockLabel;
    howToUnlockIcon = other.howToUnlockIcon;
    return *this;
}

const Engine::FieldTable& HowToUnlockVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("howToUnlockLabel", &HowToUnlockVisualizer::howToUnlockLabel)
                                  .Field("howToUnlockIcon", &HowToUnlockVisualizer::howToUnlockIcon);
    return table;
}

// The label and the icon are switched separately: a text with a null icon still shows the text,
// and Set({}, nullptr) hides both.
void HowToUnlockVisualizer::Set(const std::string& label, const std::shared_ptr<Engine::Sprite>& icon) {
    if (UI::LocalizedTextMesh* text = howToUnlockLabel.Get()) {
        text->SetTextValue(label);
        text->gameObject()->SetActive(!label.empty());
    }
    if (Engine::UI::Image* image = howToUnlockIcon.Get()) {
        image->SetSprite(icon);
        image->gameObject()->SetActive(icon != nullptr);
    }
}

void HowToUnlockVisualizer::UpdateUI(const Lumio::Shared::Models::InventoryItemBase* item) {
    if (item == nullptr || item->id.empty() || item->IsUnlocked()) {
        Set({}, nullptr);
        return;
    }
    // Stays empty without a manager or user data, which leaves the pass search nothing to match
    // by.
    std::string passId;
    if (LumioManager::HasInstance()) {
        if (const auto& data = LumioManager::Inst()->User.Data.Value) {
            passId = data->playerInfo.battlePass.battlePassId;
        }
    }
    for (const auto& pass : Title::BattlePasses().Value) {
        if (pass.id != passId) {
            continue;
        }
        for (const auto& tier : pass.tires) {
            if (tier.free.id == item->id || tier.premium.id == item->id) {
                Set(UI::Localization::Translate("Battle Pass reward"), battlePassIcon);
                return;
            }
        }
        // Passes other than the player's current one are not searched, even if they hold the item.
        break;
    }
    for (const auto& entry : Title::TrophyRoad().Value.items) {
        if (entry.id == item->id) {
            // With requiredTrophies at 500 the label reads the translated "Unlock at" followed by
            // " 500".
            Set(UI::Localization::Translate("Unlock at") + " " + std::to_string(entry.requiredTrophies),
                trophyRoadIcon);
            return;
        }
    }
    Set(UI::Localization::Translate("Find in Boxes"), chestsIcon);
}

} // namespace Vorn::Game::Menu
