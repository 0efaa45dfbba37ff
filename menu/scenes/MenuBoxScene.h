#pragma once
// The menu box scene: a chest's box drops into the studio, waits for a tap and bursts, then the scene
// removes itself and calls back. Loaded on demand from "Prefabs/MenuScenes/MenuBoxScene"; it hides the
// menu's camera and canvas while shown.

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/assets/ResourceReference.h"
#include "foundation/core/MonoSingleton.h"
#include "menu/scenes/MenuBoxAnimator.h"
#include "menu/scenes/MenuSceneCover.h"

#include <string>
#include <vector>

namespace Engine {
class AudioSource;
class SpriteRenderer;
} // namespace Engine

namespace Vorn::Game::Menu {

class PresentBoxCamera;
class PresentBoxLight;

class MenuBoxScene : public SharedUtility::MonoSingleton<MenuBoxScene> {
    ENGINE_TYPE("Vorn.Game.Menu.MenuBoxScene")
public:
    static constexpr const char* RESOURCE_PATH = "Prefabs/MenuScenes/MenuBoxScene";

    struct MenuBoxAnimatorReference : SharedUtility::ResourceReference<MenuBoxAnimator> {
        static const Engine::FieldTable& DesignerFields() {
            return SharedUtility::ResourceReference<MenuBoxAnimator>::DesignerFields();
        }
    };

    Engine::Ref<Engine::SpriteRenderer> shadow;
    /// Looping; its volume and pitch follow the squash.
    Engine::Ref<Engine::AudioSource> squashSfx;
    /// The first entry whose path contains the chest id is the box shown.
    std::vector<MenuBoxAnimatorReference> boxPrefabs{4};

    /// Shows the box of `boxId` and calls back once the scene is gone. While a scene is shown, or when
    /// no template path contains the id, the error is logged and the callback runs at once.
    static void Animate(const std::string& boxId, Engine::Action<> onFinishedCallback);

    void Init(const std::string& boxId, Engine::Action<> callback);
    void SetVisibility(bool visible);
    /// Hides and destroys the scene, then runs the callback once.
    void Finish();

    PresentBoxLight* Light() const;
    PresentBoxCamera* Camera() const;

    static const Engine::FieldTable& DesignerFields();

private:
    Engine::Ref<PresentBoxLight> light;
    Engine::Ref<PresentBoxCamera> camera;
    MenuSceneCover cover;
    Engine::Action<> onFinishedCallback;
};

} // namespace Vorn::Game::Menu
