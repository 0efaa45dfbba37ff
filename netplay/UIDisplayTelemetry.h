#pragma once
// The developers' telemetry overlay: round-trip time, this process's frame rates and traffic, and on a
// client that receives them the authority's traffic and frame rates. A button shows or hides the panel;
// while it is hidden the lines are not rebuilt, except on a headless authority. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {
class Button;
class CanvasGroup;
class Text;
} // namespace Engine::UI

namespace Vorn::Networking {

class FPSTracker;
class ServerTelemetry;

class UIDisplayTelemetry : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Networking.UIDisplayTelemetry")
public:
    /// Opacity given to the canvas group every frame.
    float alpha = 1.0f;
    Engine::Ref<Engine::UI::Button> toggleView;
    Engine::Ref<Engine::GameObject> panel;
    Engine::Ref<Engine::UI::Text> version;
    /// Ping, local frame rates, local traffic, authority traffic, authority frame rates.
    Engine::Ref<Engine::UI::Text> line1;
    Engine::Ref<Engine::UI::Text> line2;
    Engine::Ref<Engine::UI::Text> line3;
    Engine::Ref<Engine::UI::Text> line4;
    Engine::Ref<Engine::UI::Text> line5;
    bool displayPing = true;
    bool displayFps = true;
    bool displayTransportTelemetry = true;
    bool displayServerTransportTelemetry = true;
    bool displayServerFps = true;

    /// Flips the panel's visibility.
    void OnToggleClick();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Ref<FPSTracker> fpsTracker;
    Engine::Ref<ServerTelemetry> serverTelemetry;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    bool clickSubscribed_ = false;
};

} // namespace Vorn::Networking
