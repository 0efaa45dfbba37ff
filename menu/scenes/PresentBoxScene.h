#pragma once
// The present box scene, the hero-unlock ceremony: a gift box drops, quick taps build up pressure until
// the lid flies off, the new hero is revealed and named, and "Select" or "Ok" closes the scene and calls
// back. Loaded on demand from "Prefabs/MenuScenes/PresentBoxScene"; it hides the menu's camera and canvas
// while shown.

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoSingleton.h"
#include "menu/scenes/MenuSceneCover.h"

#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class PresentBoxAnimator;
class PresentBoxCamera;
class PresentBoxCanvas;
class PresentBoxHero;
class PresentBoxLight;

class PresentBoxScene : public SharedUtility::MonoSingleton<PresentBoxScene> {
    ENGINE_TYPE("Vorn.Game.Menu.PresentBoxScene")
public:
    static constexpr const char* RESOURCE_PATH = "Prefabs/MenuScenes/PresentBoxScene";

    /// Shows the unlock of `heroId`. A call while the scene is shown restarts it from the drop for the
    /// new hero; every callback given runs, earliest first, when the scene closes.
    static void Reward(const std::string& heroId, Engine::Action<> onFinishedCallback);

    /// Finds the box, hero, light, rig and canvas among the children and prepares them.
    void Init();
    void SetVisibility(bool visible);
    /// Hides and destroys the scene, then runs the callbacks once.
    void Finish();
    /// The lid is off: the hero reveal starts.
    void OnBoxCoverOpened();

    PresentBoxAnimator* Box() const;
    PresentBoxHero* Hero() const;
    PresentBoxLight* Light() const;
    PresentBoxCamera* Camera() const;
    PresentBoxCanvas* Canvas() const;

    static const Engine::FieldTable& DesignerFields();

private:
    Engine::Ref<PresentBoxAnimator> box;
    Engine::Ref<PresentBoxHero> hero;
    Engine::Ref<PresentBoxLight> light;
    Engine::Ref<PresentBoxCamera> camera;
    Engine::Ref<PresentBoxCanvas> canvas;
    MenuSceneCover cover;
    std::vector<Engine::Action<>> onFinishedCallbacks;
};

} // namespace Vorn::Game::Menu
