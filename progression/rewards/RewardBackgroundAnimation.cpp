/*
 * Puts a background behind the reward stages by moving the chosen one to the end of its siblings
 * and showing it. Show picks by rarity and ShowFinal takes the closing one, both through
 * ShowOnTop. Neither hides the earlier backgrounds, which stay shown underneath until Hide clears
 * all five.
 */
#include "progression/rewards/RewardBackgroundAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::Rarity;

RewardBackgroundAnimation& RewardBackgroundAnimation::operator=(const RewardBackgroundAnimation& other) {
    MonoModuleBase::operator=(other);
    commonBackground = other.commonBackground;
    rareBackground = other.rareBackground;
    epicBackground = other.epicBackground;
    legendaryBackground = other.legendaryBackground;
    finalBackground = other.finalBackground;
    return *this;
}

const Engine::FieldTable& RewardBackgroundAnimation::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("commonBackground", &RewardBackgroundAnimation::commonBackground)
            .Field("rareBackground", &RewardBackgroundAnimation::rareBackground)
            .Field("epicBackground", &RewardBackgroundAnimation::epicBackground)
            .Field("legendaryBackground", &RewardBackgroundAnimation::legendaryBackground)
            .Field("finalBackground", &RewardBackgroundAnimation::finalBackground);
    return table;
}

void RewardBackgroundAnimation::ShowOnTop(UI::UIElementBase* background) {
    if (background == nullptr) {
        return;
    }
    // Later siblings are drawn over earlier ones, so the new background covers the old without
    // hiding it. After Rare and then Epic both are shown with Epic in front; showing Rare again
    // brings it back to the front.
    background->transform()->SetAsLastSibling();
    background->Show();
}

void RewardBackgroundAnimation::Show(Rarity rarity) {
    switch (rarity) {
    case Rarity::None:
    case Rarity::Common:
        ShowOnTop(commonBackground.Get());
        break;
    case Rarity::Rare:
        ShowOnTop(rareBackground.Get());
        break;
    case Rarity::Epic:
        ShowOnTop(epicBackground.Get());
        break;
    case Rarity::Legendary:
        ShowOnTop(legendaryBackground.Get());
        break;
    }
}

void RewardBackgroundAnimation::ShowFinal() {
    ShowOnTop(finalBackground.Get());
}

void RewardBackgroundAnimation::Hide() {
    // Goes through all five because several can be showing at once; unset references are skipped.
    for (const auto* ref :
         {&commonBackground, &rareBackground, &epicBackground, &legendaryBackground, &finalBackground}) {
        if (UI::UIElementBase* background = ref->Get()) {
            background->Hide();
        }
    }
}

} // namespace Vorn::Game::Menu
