#pragma once
// The present box scene's overlay: the tap hint, the hero card (name, "Unlocked: <rarity>", grade
// background) and the two buttons under it.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "models/Rarity.h"

#include <memory>

namespace Engine {
class Sprite;
class TweenAnimation;
namespace UI {
class Image;
}
} // namespace Engine

namespace Vorn::UI {
class LocalizedText;
class UIAutonomeElement;
class UIButton;
} // namespace Vorn::UI

namespace Vorn::Game::Menu {

class PresentBoxCanvas : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.PresentBoxCanvas")
public:
    /// The hint that asks for taps; shown by activating its object.
    Engine::Ref<Engine::TweenAnimation> tapTapIcon;
    Engine::Ref<UI::UIAutonomeElement> topLeft;
    Engine::Ref<UI::LocalizedText> topLeftTitle;
    Engine::Ref<UI::LocalizedText> topLeftLabel;
    Engine::Ref<Engine::UI::Image> topLeftGradeBackground;
    /// Pictures are set from code (they are not designer values).
    std::shared_ptr<Engine::Sprite> commonGradeLabel;
    std::shared_ptr<Engine::Sprite> rareGradeLabel;
    std::shared_ptr<Engine::Sprite> epicGradeLabel;
    std::shared_ptr<Engine::Sprite> legendaryGradeLabel;
    Engine::Ref<UI::UIButton> bottomRightButton;
    Engine::Ref<UI::LocalizedText> bottomRightButtonLabel;
    Engine::Ref<UI::UIButton> bottomMidButton;
    Engine::Ref<UI::LocalizedText> bottomMidButtonLabel;

    /// The grade background of the rarity (common for any value but rare, epic and legendary).
    void SetRarity(Lumio::Shared::Models::Rarity rarity);
    /// Card hidden, both buttons without listeners and off, the hint off.
    void RestoreDefaults();
    void SetTapHint(bool shown);
    bool TapHintShown() const;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Game::Menu
