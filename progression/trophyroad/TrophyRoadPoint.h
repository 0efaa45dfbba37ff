#pragma once
// One mark of the trophy road's slider: the item's threshold, the Roman steps to the next rank-up and a
// background by rank. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/localization/LocalizedText.h"

#include <cstdint>
#include <memory>

namespace Vorn::Game::Menu {

class TrophyRoadPoint : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.TrophyRoadPoint")
public:
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    Engine::Ref<UI::LocalizedText> rankText;
    Engine::Ref<UI::LocalizedText> trophyText;
    Engine::Ref<Engine::UI::Image> rankBackground;

    TrophyRoadPoint() = default;

    TrophyRoadPoint& SetAlpha(float alpha);
    TrophyRoadPoint& SetTrophies(std::int32_t trophies);
    TrophyRoadPoint& SetScale(float scale);
    /// No text below one step.
    TrophyRoadPoint& SetStepsToRankUp(std::int32_t steps);
    TrophyRoadPoint& SetRankBackground(std::shared_ptr<Engine::Sprite> sprite);

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Game::Menu
