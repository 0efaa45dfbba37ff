#pragma once
// The pick-hero scene: one standing showcase ragdoll per offered hero, all fading to silhouettes; a
// hero's button lights it up in its colours and shows the pick and info buttons; pick closes the scene
// and hands the chosen id back. Loaded on demand from "Prefabs/MenuScenes/PickHeroScene".

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "foundation/core/MonoSingleton.h"
#include "menu/scenes/MenuSceneCover.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Camera;
class Material;
namespace UI {
class Canvas;
}
} // namespace Engine

namespace Vorn::UI {
class UIAutonomeButton;
class UIAutonomeElement;
} // namespace Vorn::UI

namespace Vorn::Game::Menu {

class ShowcaseRagdollVisualizer;

class PickHeroScene : public SharedUtility::MonoSingleton<PickHeroScene> {
    ENGINE_TYPE("Vorn.Game.Menu.PickHeroScene")
public:
    static constexpr const char* RESOURCE_PATH = "Prefabs/MenuScenes/PickHeroScene";
    /// Each frame a material moves this share of the way to its target colour.
    static constexpr float HIGHLIGHT_RATE = 0.1f;

    using MaterialColor = std::pair<std::shared_ptr<Engine::Material>, Engine::Color>;

    /// One slot per offered hero, in order; button i selects hero i.
    std::vector<Engine::Ref<ShowcaseRagdollVisualizer>> visualizers;
    std::vector<Engine::Ref<UI::UIAutonomeButton>> buttons;
    Engine::Ref<UI::UIAutonomeButton> pickButton;
    Engine::Ref<UI::UIAutonomeButton> infoButton;
    Engine::Ref<UI::UIAutonomeElement> topLeft;

    /// Shows the heroes (no more than there are slots). A call while the scene is shown reuses it and
    /// keeps the selection; every callback given is run, earliest first, when the player picks.
    static void Create(const std::vector<std::string>& heroIds, Engine::Action<std::string> callback);

    /// Once per instance: the scene's camera and canvas, the menu's, the texts and the button listeners.
    void Init();
    /// Selects hero `index` (-1: none); the pick and info buttons show only while one is selected.
    void Activate(int index);
    void SetVisibility(bool visible);
    /// Hides and destroys the scene and hands the selected id to the callbacks.
    void Pick();
    /// The video popup of the selected hero's first Super; without a Super it opens without video or text.
    void ShowInfo();

    int ActiveIndex() const { return activeIndex; }
    const std::vector<std::string>& HeroIds() const { return heroIds; }
    const std::vector<MaterialColor>& BodyMaterials() const { return bodyMaterials; }
    const std::vector<MaterialColor>& ClothingMaterials() const { return clothingMaterials; }
    Engine::Camera* Camera() const;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void Update() override;

private:
    void SetUp(const std::vector<std::string>& ids);

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::UI::Canvas> canvas;
    MenuSceneCover cover;
    std::vector<Engine::Action<std::string>> onFinishedCallbacks;
    std::vector<std::string> heroIds;
    std::vector<MaterialColor> bodyMaterials;
    std::vector<MaterialColor> clothingMaterials;
    int activeIndex = -1;
    bool inited = false;
};

} // namespace Vorn::Game::Menu
