#pragma once
// One row of the mute panel: a voice participant's name and microphone icon; a click toggles the
// player's mute of them. Hidden while no name is known for the user. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/UIButton.h"
#include "ui/localization/LocalizedText.h"

#include <memory>
#include <string>

namespace Vorn::Game::Social {

class VoiceMuteUserButton : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Social.VoiceMuteUserButton")
public:
    Engine::Ref<UI::UIButton> button;
    bool disableWhenDisplayNameIsEmpty = true;
    Engine::Color defaultColor = Engine::Color::white;
    Engine::Color localPlayerColor = Engine::Color::white;
    Engine::Ref<Engine::UI::Image> voiceIco;
    /// Optional.
    Engine::Ref<UI::LocalizedText> displayName;
    /// The icon for others, muted or not, and for the player's own row.
    std::shared_ptr<Engine::Sprite> voiceActiveIco, voiceMuteIco, localVoiceActiveIco, localVoiceMuteIco;

    VoiceMuteUserButton() = default;
    VoiceMuteUserButton& operator=(const VoiceMuteUserButton& other);

    const std::string& UserId() const { return userId_; }
    void SetUserId(const std::string& userId);
    void Refresh();
    void UpdateActivity();
    /// Empty when no name is known.
    std::string GetDisplayName() const;
    void OnClick();

    /// Raised after a click's mute toggle.
    Engine::Event<> OnClicked;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::string userId_;
    Engine::Action<> onClick_;
};

} // namespace Vorn::Game::Social
