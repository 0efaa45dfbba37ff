#pragma once
// A fresh engine with the game's types and the content folder as resource root, a menu camera standing
// in for the menu's, frames of 1/64 s (exact in binary), and taps scripted as mouse presses or touches.

#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "foundation/core/FoundationCoreTypes.h"
#include "menu/scenes/MenuScenesRegistration.h"

#include <memory>
#include <string>

namespace Vorn::Game::Menu::Testing {

constexpr float kBoxDt = 1.0f / 64.0f;

class BoxSceneWorld {
public:
    BoxSceneWorld() {
        Engine::Input::ResetState();
        Engine::RegisterEngineTypes();
        SharedUtility::RegisterFoundationCoreTypes();
        SharedUtility::RegisterFoundationAssetTypes();
        RegisterMenuScenesTypes();
        Engine::Resources::SetRoot("assets/Resources");
        auto* cameraObject = Engine::GameObject::Create("MenuCamera");
        menuCamera = cameraObject->AddComponent<Engine::Camera>();
    }
    ~BoxSceneWorld() { Engine::Input::ResetState(); }
    BoxSceneWorld(const BoxSceneWorld&) = delete;
    BoxSceneWorld& operator=(const BoxSceneWorld&) = delete;

    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine::Application::Step(kBoxDt);
        }
    }

    /// A mouse press in the next frame, released in the frame after it.
    static void MouseTap() {
        Engine::Input::SimulateMouseButton(0, true);
        Run(1);
        Engine::Input::SimulateMouseButton(0, false);
        Run(1);
    }

    /// `fingers` touches that begin in the same frame, lifted two frames later.
    static void FingerTap(int fingers) {
        for (int f = 0; f < fingers; ++f) {
            Engine::Input::SimulateTouch(f, Engine::Vector2(100.0f + 50.0f * f, 100.0f),
                                         Engine::TouchPhase::Began);
        }
        Run(1);
        for (int f = 0; f < fingers; ++f) {
            Engine::Input::SimulateTouch(f, Engine::Vector2(100.0f + 50.0f * f, 100.0f),
                                         Engine::TouchPhase::Ended);
        }
        Run(2);
    }

    /// A mesh with the box's two shapes: 0 stretch, 1 squash (and 2, 3 for a lid's bow).
    static std::shared_ptr<Engine::Mesh> BoxMesh(int shapes = 2) {
        auto mesh = Engine::Mesh::Create("box");
        mesh->SetVertices({{0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}});
        for (int i = 0; i < shapes; ++i) {
            mesh->AddBlendShape({"shape" + std::to_string(i), {{0.0f, 0.0f, 0.0f}, {0.0f, 0.1f, 0.0f}}});
        }
        return mesh;
    }

    Engine::Testing::EngineScope engine;
    Engine::Camera* menuCamera = nullptr;
};

} // namespace Vorn::Game::Menu::Testing
