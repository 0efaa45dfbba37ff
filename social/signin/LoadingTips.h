#pragma once
// The status line on the loading window while the game connects and signs in: "Connecting to server..."
// while connecting or reconnecting, then "Loading..." while signing in. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "online/LumioAuth.h"
#include "ui/UILoadingWindow.h"

#include <string>

namespace Vorn::Game::Social {

class LoadingTips : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Social.LoadingTips")
public:
    static constexpr const char* ConnectingToServerKey = "Connecting to server...";
    static constexpr const char* LoadingKey = "Loading...";

    Engine::Ref<UI::UILoadingWindow> loadingWindow;

    LoadingTips() = default;
    LoadingTips& operator=(const LoadingTips& other);

    void OnAuthStateUpdated(const Networking::LumioAuth::AuthState& state);

    /// The tip shown now; empty when hidden.
    const std::string& ShownTip() const { return shownTip_; }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowTip(const std::string& key);
    void HideTips();

    Engine::Action<const Networking::LumioAuth::AuthState&> onState_;
    std::string shownTip_;
    bool listening_ = false;
};

} // namespace Vorn::Game::Social
