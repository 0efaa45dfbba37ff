/*
 * Pairs a rank's sprite with two bar colours and lists them in a field table that is built on the
 * first call and shared by later ones.
 */
#pragma once
// The look of the next-item bar for one rank, set by the designers.

#include "engine/assets/SpriteValue.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace Vorn::Game::Menu {

struct TrophyRoadSliderCustomization {
    std::shared_ptr<Engine::Sprite> rankSprite;
    // Both colours start as white and the sprite as null, so an entry with nothing authored still
    // has colours but no sprite.
    Engine::Color sliderColor = Engine::Color::white;
    Engine::Color sliderShadow = Engine::Color::white;

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable()
                                      .Field("rankSprite", &TrophyRoadSliderCustomization::rankSprite)
                                      .Field("sliderColor", &TrophyRoadSliderCustomization::sliderColor)
                                      .Field("sliderShadow", &TrophyRoadSliderCustomization::sliderShadow);
        return table;
    }
};

} // namespace Vorn::Game::Menu
