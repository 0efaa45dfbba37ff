#pragma once
// A compact bar anywhere in the menu: the next unclaimed trophy-road item's picture, the trophies gathered
// towards it, the rank's colours and the steps to the next rank-up; its ready-to-claim objects light while
// the bar is full. Redrawn on hero and user-data changes, when the menu becomes ready and when re-enabled
// once the title data is there; the trophy flow draws it for totals below the player's. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "foundation/core/SceneListeners.h"
#include "presentation/ISpriteProvider.h"
#include "progression/trophyroad/TrophyRoadSliderCustomization.h"
#include "ui/localization/LocalizedText.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class TrophyRoadNextItemSlider : public Engine::Behaviour,
                                 public Components::ISceneStartListener,
                                 public Components::ISceneDestroyListener,
                                 public Gameplay::ISpriteListener {
    ENGINE_TYPE("Vorn.Game.Menu.TrophyRoadNextItemSlider")
public:
    Engine::Ref<Engine::UI::Image> fillSliderImage;
    Engine::Ref<Engine::UI::Image> sliderShadow;
    Engine::Ref<Engine::UI::Image> rankImage;
    Engine::Ref<Engine::UI::Image> nextItemImage;
    /// For hero, skin, costume and paint-weapon pictures.
    Engine::Ref<Engine::UI::Image> nextItemFlippedImage;
    Engine::Ref<UI::LocalizedText> displayValue;
    Engine::Ref<UI::LocalizedText> rankValue;
    std::vector<Engine::Ref<Engine::GameObject>> enableOnReadyToClaim;
    /// One per rank.
    std::vector<TrophyRoadSliderCustomization> rankCustomization{5};
    bool prependTrophyIcon = false;
    bool nextItemDisabled = false;

    /// The id whose picture was last asked for; empty when none.
    std::string spriteId;

    TrophyRoadNextItemSlider() = default;
    TrophyRoadNextItemSlider& operator=(const TrophyRoadNextItemSlider& other);

    void OnSceneStart() override;
    void OnSceneDestroy() override;
    void OnMenuReady(const bool& ready);
    /// For the player's total.
    void Refresh();
    void Refresh(std::int32_t totalTrophies);
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) override;
    /// A button on the bar's own object opens the trophy-road screen.
    void OnClicked();

    /// The bar's fill (0..1).
    float Fill() const;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ApplyCustomization(std::int32_t rank);
};

} // namespace Vorn::Game::Menu
