/*
 * Declares a chain of card components in which each level adds fields and overrides Visualize,
 * calling its base for the rest. HeroVisualizer covers the basic labels, HeroVisualizerExtended
 * adds upgrade and unlock state, and the list element and the upgrade card branch off from there.
 * References are filled through the DesignerFields tables, while sprites and materials are set in
 * code. Callers only need Visualize, again after each change of the hero.
 */
#pragma once
// The hero cards: the collection's list element and the details screen's card, each showing more of the
// hero than the one it derives from. Main thread.

#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "menu/collection/HowToUnlockVisualizer.h"
#include "menu/collection/ItemVisualizerBase.h"
#include "models/InventoryHero.h"
#include "ui/UIButton.h"
#include "ui/localization/LocalizedText.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

// A declaration is enough here, as the header only holds a Ref to it; the source file includes the
// full type.
class VideoDescriptionTrigger;

using HeroItem = std::shared_ptr<Lumio::Shared::Models::InventoryHero>;

/// "{0}" of a format replaced by a value.
std::string FormatOne(std::string format, const std::string& value);

class HeroVisualizer : public ItemVisualizerBase<HeroItem> {
    ENGINE_TYPE("Vorn.Game.Menu.HeroVisualizer")
public:
    // Shows the level counted from 1, or a dash while the hero is locked.
    Engine::Ref<UI::LocalizedTextMesh> levelText;
    Engine::Ref<UI::LocalizedTextMesh> trophyText;
    Engine::Ref<UI::LocalizedTextMesh> damageText;
    Engine::Ref<UI::LocalizedTextMesh> hitpointsText;
    Engine::Ref<UI::LocalizedText> speedText;
    Engine::Ref<UI::LocalizedText> superNameText;
    // Raised by Visualize for a non-null hero, with a reference to the hero just shown.
    Engine::Event<const Lumio::Shared::Models::InventoryHero&> OnUpdated;

    HeroVisualizer() = default;
    HeroVisualizer& operator=(const HeroVisualizer& other);

    void Visualize(HeroItem hero) override;

    static const Engine::FieldTable& DesignerFields();
};

/// The card progress bar: blue while cards are lacking, green once enough are held.
class HeroVisualizerLvlSlider : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.HeroVisualizerLvlSlider")
public:
    /// Set in code.
    std::shared_ptr<Engine::Sprite> blueLvlBarSprite;
    // Used from the point where the held cards reach the requirement, equality included.
    std::shared_ptr<Engine::Sprite> greenLvlBarSprite;
    Engine::Ref<Engine::UI::Image> lvlBarImage;
    Engine::Ref<Engine::UI::Slider> lvlSlider;

    HeroVisualizerLvlSlider() = default;
    HeroVisualizerLvlSlider& operator=(const HeroVisualizerLvlSlider& other);

    void UpdateUI(const Lumio::Shared::Models::InventoryHero& hero);

    static const Engine::FieldTable& DesignerFields();
};

class HeroVisualizerExtended : public HeroVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.HeroVisualizerExtended")
public:
    // Shows held and required cards, the upgrade text, or the "MAX!" text for a hero that cannot
    // be upgraded.
    Engine::Ref<UI::LocalizedText> cardsRequiredText;
    // Active only while the hero can be upgraded and enough cards are held.
    std::vector<Engine::Ref<Engine::GameObject>> enableOnUpgrade;
    // Active while the hero is unlocked, hidden while it is locked.
    std::vector<Engine::Ref<Engine::GameObject>> disableOnLocked;
    Engine::Ref<HowToUnlockVisualizer> howToUnlock;
    Engine::Ref<HeroVisualizerLvlSlider> lvlSlider;
    // Lets cardsRequiredText name the next level once there are enough cards, instead of the
    // count.
    bool showUpgradeLvlText = false;

    HeroVisualizerExtended() = default;
    HeroVisualizerExtended& operator=(const HeroVisualizerExtended& other);

    void Visualize(HeroItem hero) override;

    static const Engine::FieldTable& DesignerFields();
};

class HeroVisualizerListElement : public HeroVisualizerExtended {
    ENGINE_TYPE("Vorn.Game.Menu.HeroVisualizerListElement")
public:
    // These get no special material when unlocked; the next list gets additiveMaterial. Both turn
    // to grayscaleMaterial while the hero is locked.
    std::vector<Engine::Ref<Engine::UI::Image>> defaultMaterialImages;
    std::vector<Engine::Ref<Engine::UI::Image>> additiveMaterialImages;
    /// Set in code.
    std::shared_ptr<Engine::Material> additiveMaterial;
    std::shared_ptr<Engine::Material> grayscaleMaterial;
    /// The button on the same object, found at creation.
    Engine::Ref<UI::UIButton> button;

    HeroVisualizerListElement() = default;
    HeroVisualizerListElement& operator=(const HeroVisualizerListElement& other);

    void Visualize(HeroItem hero) override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClicked();
};

// Adds what the next level would gain. Both gain labels are emptied when there is no upgrade, so
// no value of an earlier hero stays behind.
class HeroVisualizerUpgradeExtended : public HeroVisualizerExtended {
    ENGINE_TYPE("Vorn.Game.Menu.HeroVisualizerUpgradeExtended")
public:
    Engine::Ref<UI::LocalizedTextMesh> damageUpgradeValue;
    Engine::Ref<UI::LocalizedTextMesh> hitpointsUpgradeValue;
    /// Explains the hero's Super; set up by Visualize.
    Engine::Ref<VideoDescriptionTrigger> videoDescriptionTrigger;

    HeroVisualizerUpgradeExtended() = default;
    HeroVisualizerUpgradeExtended& operator=(const HeroVisualizerUpgradeExtended& other);

    void Visualize(HeroItem hero) override;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Game::Menu
