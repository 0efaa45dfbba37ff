/*
 * Assembles a canvas with an arena element, the hero list, the hero details and the paint-weapon
 * screen, for tests to drive. Build wires each control into its screen as it goes and finally
 * hands the three managers to the MenuManager. Under and Element are its building steps, while
 * PressLabel works on a popup and needs nothing from Build. The pointers kept in the struct are
 * usable only after Build and as long as the canvas objects live.
 */
#pragma once
// The hero collection and details screens built in code on a canvas, as the menu scene carries them.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "menu/MenuManager.h"
#include "menu/MenuNavigation.h"
#include "menu/UIPurchaseButton.h"
#include "menu/collection/HeroDescriptionUI.h"
#include "menu/collection/HeroManager.h"
#include "menu/collection/PaintWeaponManager.h"
#include "ui/UICanvas.h"
#include "ui/UIElement.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupButton.h"

#include <gtest/gtest.h>
#include <string>
#include <type_traits>

namespace Vorn::Game::Menu::Testing {

struct HeroScreens {
    // Plain pointers that own nothing: null until Build fills them, and a second Build points them
    // at the new canvas.
    HeroManager* heroes = nullptr;
    HeroDescriptionUI* details = nullptr;
    UI::UIElement* detailsScreen = nullptr;
    UI::UIElement* arena = nullptr;
    PaintWeaponManager* paintWeapons = nullptr;
    UI::UIElement* paintWeaponsScreen = nullptr;

    template <class T>
    static T* Under(Engine::Transform* parent, const char* name) {
        auto* object = Engine::GameObject::Create(name, parent);
        // A LocalizedTextMesh gets a Text on the same object, linked by hand, as a label made in
        // code has no designer data to set textMesh.
        if constexpr (std::is_base_of_v<UI::LocalizedTextMesh, T>) {
            auto* text = object->AddComponent<Engine::UI::Text>();
            auto* label = object->AddComponent<T>();
            label->textMesh = text;
            return label;
        } else {
            return object->AddComponent<T>();
        }
    }
    static UI::UIElement* Element(UI::UICanvas* canvas, const char* name, std::int32_t id) {
        auto* element = Under<UI::UIElement>(canvas->transform(), name);
        element->mID = id;
        element->elementName = name;
        canvas->uiElements.emplace_back(element);
        return element;
    }

    /// The canvas with the menu, the two screens and their controls; activate the returned object.
    Engine::GameObject* Build() {
        auto* canvasObject = Engine::GameObject::Create("Canvas");
        // Kept inactive while the parts are added, so that the references are wired before the
        // caller activates the canvas.
        canvasObject->SetActive(false);
        auto* canvas = canvasObject->AddComponent<UI::UICanvas>();
        auto* menu = canvasObject->AddComponent<MenuManager>();
        arena = Element(canvas, "Arena", 70012);
        auto* navigation = canvasObject->AddComponent<MenuNavigation>();
        navigation->raycaster = canvasObject->AddComponent<Engine::UI::GraphicRaycaster>();
        navigation->arenaUI = arena;

        UI::UIElement* list = Element(canvas, "Heroes", 70010);
        heroes = list->gameObject()->AddComponent<HeroManager>();
        heroes->uiElement = list;
        heroes->heroesLabel = Under<UI::LocalizedTextMesh>(list->transform(), "Label");
        heroes->contentSizeFitter = Engine::GameObject::Create("Content", list->transform());
        for (auto* slot : {&heroes->templateCommon, &heroes->templateRare, &heroes->templateEpic,
                           &heroes->templateLegendary}) {
            *slot = Under<HeroVisualizerListElement>(list->transform(), "Template");
        }

        detailsScreen = Element(canvas, "HeroDetails", 70011);
        details = detailsScreen->gameObject()->AddComponent<HeroDescriptionUI>();
        details->uiElement = detailsScreen;
        auto* card = Under<HeroVisualizerUpgradeExtended>(detailsScreen->transform(), "Card");
        // These labels are children of the details screen, not of the card; the card reaches them
        // through its references.
        card->cardsRequiredText = Under<UI::LocalizedTextMesh>(detailsScreen->transform(), "Cards");
        card->damageUpgradeValue = Under<UI::LocalizedTextMesh>(detailsScreen->transform(), "DamageUp");
        card->hitpointsUpgradeValue = Under<UI::LocalizedTextMesh>(detailsScreen->transform(), "HitpointsUp");
        details->visualizer = card;
        details->upgradeButton = Under<UIPurchaseButton>(detailsScreen->transform(), "Upgrade");
        details->upgradeButtonLabel =
            Under<UI::LocalizedTextMesh>(detailsScreen->transform(), "UpgradeLabel");
        details->selectButton = Under<UI::UIButton>(detailsScreen->transform(), "Select");
        details->selectButtonLabel = Under<UI::LocalizedTextMesh>(detailsScreen->transform(), "SelectLabel");
        paintWeaponsScreen = Element(canvas, "PaintWeapons", 70013);
        paintWeapons = paintWeaponsScreen->gameObject()->AddComponent<PaintWeaponManager>();
        paintWeapons->uiElement = paintWeaponsScreen;
        // Both cards share this parent: MakeCards puts new skin cards under the template's parent,
        // and ShowCards moves the default card to the front of its siblings there.
        auto* content = Engine::GameObject::Create("Content", paintWeaponsScreen->transform());
        auto* weaponCard = Under<PaintWeaponVisualizer>(content->transform(), "Default");
        // WireControls looks for a UIButton on the default card's own object; without one, a tap
        // on the card is not wired.
        weaponCard->gameObject()->AddComponent<UI::UIButton>();
        paintWeapons->defaultVisualizer = weaponCard;
        auto* skinCard = Under<PaintWeaponSkinVisualizer>(content->transform(), "Template");
        // Copies of the template bring this button along, and MakeCards hangs each copy's tap on
        // it.
        skinCard->gameObject()->AddComponent<UI::UIButton>();
        paintWeapons->templateVisualizer = skinCard;
        // The next, previous and try buttons stay unset; WireControls checks each reference and
        // passes over the empty ones.
        paintWeapons->unlockButton = Under<UIPurchaseButton>(paintWeaponsScreen->transform(), "Unlock");
        paintWeapons->unlockPriceText =
            Under<UI::LocalizedTextMesh>(paintWeaponsScreen->transform(), "Price");
        menu->heroManager = heroes;
        menu->heroDescription = details;
        menu->paintWeaponManager = paintWeapons;
        return canvasObject;
    }

    /// Presses the popup's button with that label; false when it has none.
    static bool PressLabel(UI::UIPopup* popup, const std::string& label) {
        for (const auto& spawned : popup->spawnedObjects) {
            if (auto* button = dynamic_cast<UI::UIPopupButton*>(spawned.Get());
                button && button->labelText && button->labelText->GetTextValue() == label) {
                // Only the first match is pressed, and returning at once keeps the loop from going
                // on over spawnedObjects, which the press may change.
                button->Press();
                return true;
            }
        }
        return false;
    }
};

} // namespace Vorn::Game::Menu::Testing
