#pragma once
// A fresh engine and physics world with the game's types, the content folder as resource root and the
// authored showcase (camera, ragdoll slot, turntable and shadow) in the scene; frames of one fixed step
// each (1/64 s is exact in binary), and touches scripted in screen pixels.

#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsTesting.h"
#include "engine/render/Camera.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "foundation/core/FoundationCoreTypes.h"
#include "hero/HeroTypes.h"
#include "menu/scenes/MenuScenesRegistration.h"
#include "menu/scenes/ShowcaseRagdollCamera.h"
#include "menu/scenes/ShowcaseRagdollVisualizer.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netplay/NetplayTypes.h"

namespace Vorn::Game::Menu::Testing {

constexpr float kDt = 1.0f / 64.0f;

class ShowcaseWorld {
public:
    ShowcaseWorld() {
        Engine::Input::ResetState();
        Engine::Time::SetFixedDeltaTime(kDt);
        Engine::RegisterEngineTypes();
        Netcode::RegisterNetcodeTypes();
        Networking::RegisterNetplayTypes();
        Character::RegisterHeroTypes();
        SharedUtility::RegisterFoundationCoreTypes();
        SharedUtility::RegisterFoundationAssetTypes();
        RegisterMenuScenesTypes();
        Engine::Resources::SetRoot("assets/Resources");
    }
    ~ShowcaseWorld() { Engine::Input::ResetState(); }
    ShowcaseWorld(const ShowcaseWorld&) = delete;
    ShowcaseWorld& operator=(const ShowcaseWorld&) = delete;

    /// The authored showcase in the scene; false when its template did not load.
    bool Build() {
        const auto* showcase = Engine::Resources::Load<Engine::GameObject>("Prefabs/Menu/Showcase");
        if (showcase == nullptr) {
            return false;
        }
        root = Engine::Instantiate(showcase);
        visualizer = root->GetComponentInChildren<ShowcaseRagdollVisualizer>();
        camera = root->GetComponentInChildren<ShowcaseRagdollCamera>();
        view = root->GetComponentInChildren<Engine::Camera>();
        return visualizer != nullptr && camera != nullptr && view != nullptr;
    }

    static void Run(int steps) {
        for (int i = 0; i < steps; ++i) {
            Engine::Application::Step(kDt);
        }
    }

    Engine::Vector2 ScreenPoint(const Engine::Vector3& world) const {
        const Engine::Vector3 p = view->WorldToScreenPoint(world);
        return Engine::Vector2(p.x, p.y);
    }

    /// A finger put down at `start`, moved by `perStep` pixels each further step for `steps` steps, then
    /// lifted; the frame after the lift is the idle step that ends the touch.
    static void Touch(const Engine::Vector2& start, int steps, const Engine::Vector2& perStep = {}) {
        Engine::Input::SimulateTouch(0, start, Engine::TouchPhase::Began);
        Run(1);
        Engine::Vector2 at = start;
        for (int i = 0; i < steps; ++i) {
            at += perStep;
            Engine::Input::SimulateTouch(0, at, Engine::TouchPhase::Moved);
            Run(1);
        }
        Engine::Input::SimulateTouch(0, at, Engine::TouchPhase::Ended);
        Run(2);
    }

    Engine::GameObject* root = nullptr;
    ShowcaseRagdollVisualizer* visualizer = nullptr;
    ShowcaseRagdollCamera* camera = nullptr;
    Engine::Camera* view = nullptr;

private:
    Engine::Testing::PhysicsScope physics_;
};

} // namespace Vorn::Game::Menu::Testing
