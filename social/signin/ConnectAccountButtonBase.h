#pragma once
// A button that shows whether the account is linked to one social service and links it on a click, or,
// when allowed, asks before unlinking. The subclasses name the service. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/core/SceneListeners.h"
#include "ui/UIButton.h"
#include "ui/localization/LocalizedKey.h"
#include "ui/localization/LocalizedText.h"

#include <memory>
#include <vector>

namespace Vorn::Game::Social {

class ConnectAccountButtonBase : public UI::UIButton, public Components::ISceneAwakeListener {
public:
    /// Optional: shows connectedState or disconnectedState.
    Engine::Ref<Engine::UI::Image> stateImage;
    /// Optional: shows connectedKey or disconnectedKey.
    Engine::Ref<UI::LocalizedText> connectionText;
    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> enableOnConnected;
    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> enableOnDisconnected;
    /// The two state pictures; set by the screen that builds the button (sprites are no designer value).
    std::shared_ptr<Engine::Sprite> connectedState;
    std::shared_ptr<Engine::Sprite> disconnectedState;
    UI::LocalizedKey connectedKey;
    UI::LocalizedKey disconnectedKey;
    UI::LocalizedKey disconnectPopUpConfirmation;
    bool triggerConnection = true;
    bool triggerDisconnection = false;

    ConnectAccountButtonBase& operator=(const ConnectAccountButtonBase& other);

    /// False while there is no backend manager.
    virtual bool IsConnected() const = 0;
    void OnSceneAwake() override {}
    virtual void UpdateButton(bool isConnected);
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;

    /// Linked: with triggerDisconnection asks in the main popup, then Disconnect. Not linked: Connect when
    /// triggerConnection.
    void OnClick();

    static const Engine::FieldTable& DesignerFields();

protected:
    ConnectAccountButtonBase() = default;

    void Start() override;
    void OnEnable() override;
};

} // namespace Vorn::Game::Social
