#pragma once
// The arena screen's side panel; here only its community button, shown once the menu is ready exactly when
// the title data names a community address, which a click opens. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "ui/UIButton.h"

namespace Vorn::Game::Social {

class ArenaSidePanelUI : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Social.ArenaSidePanelUI")
public:
    Engine::Ref<UI::UIButton> joinDiscordButton;

    ArenaSidePanelUI() = default;
    ArenaSidePanelUI& operator=(const ArenaSidePanelUI& other);

    /// Opens `joinDiscordUrl` when it is an https address; anything else is logged and not opened.
    void OnJoinDiscordClicked();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnMenuReady(const bool& ready);

    Engine::Action<const bool&> onReady_;
    Engine::Action<> onClick_;
    bool started_ = false;
};

} // namespace Vorn::Game::Social
