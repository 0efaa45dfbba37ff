/*
 * Switches the overlay between its resting state and the parts that a reveal turns on.
 * RestoreDefaults brings back the resting state, while SetRarity and SetTapHint change one part
 * each. The widget references may be unset, and each method checks them before use, so an
 * incomplete canvas skips the part it lacks.
 */
#include "menu/scenes/PresentBoxCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIButton.h"
#include "ui/localization/LocalizedText.h"

namespace Vorn::Game::Menu {

const Engine::FieldTable& PresentBoxCanvas::DesignerFields() {
    using C = PresentBoxCanvas;
    // Built once, on the first call. The four grade sprites have no entry here, so code has to
    // assign them before SetRarity can show them.
    static const auto table = Engine::FieldTable()
                                  .Field("tapTapIcon", &C::tapTapIcon)
                                  .Field("topLeft", &C::topLeft)
                                  .Field("topLeftTitle", &C::topLeftTitle)
                                  .Field("topLeftLabel", &C::topLeftLabel)
                                  .Field("topLeftGradeBackground", &C::topLeftGradeBackground)
                                  .Field("bottomRightButton", &C::bottomRightButton)
                                  .Field("bottomRightButtonLabel", &C::bottomRightButtonLabel)
                                  .Field("bottomMidButton", &C::bottomMidButton)
                                  .Field("bottomMidButtonLabel", &C::bottomMidButtonLabel);
    return table;
}

void PresentBoxCanvas::SetRarity(Lumio::Shared::Models::Rarity rarity) {
    using Lumio::Shared::Models::Rarity;
    if (topLeftGradeBackground == nullptr) {
        return;
    }
    switch (rarity) {
    case Rarity::Rare:
        topLeftGradeBackground->SetSprite(rareGradeLabel);
        break;
    case Rarity::Epic:
        topLeftGradeBackground->SetSprite(epicGradeLabel);
        break;
    case Rarity::Legendary:
        topLeftGradeBackground->SetSprite(legendaryGradeLabel);
        break;
    default:
        topLeftGradeBackground->SetSprite(commonGradeLabel);
        break;
    }
}

void PresentBoxCanvas::RestoreDefaults() {
    if (topLeft != nullptr) {
        // The card goes through its own Hide, the counterpart of the Show that the hero's reveal
        // calls; the buttons and the hint are switched by object activation instead.
        topLeft->Hide();
    }
    for (const auto& button : {bottomRightButton, bottomMidButton}) {
        if (button != nullptr) {
            // Listeners are dropped along with the display, so a button switched on later does not
            // still act for an earlier reveal.
            button->onClickEvent.Clear();
            button->gameObject()->SetActive(false);
        }
    }
    SetTapHint(false);
}

void PresentBoxCanvas::SetTapHint(bool shown) {
    if (tapTapIcon != nullptr) {
        tapTapIcon->gameObject()->SetActive(shown);
    }
}

bool PresentBoxCanvas::TapHintShown() const {
    // Reads the hint object's own active flag; a missing icon counts as not shown.
    return tapTapIcon != nullptr && tapTapIcon->gameObject()->activeSelf();
}

} // namespace Vorn::Game::Menu
