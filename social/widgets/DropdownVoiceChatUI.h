#pragma once
// The voice-chat dropdown of the room screens: On and Off tint the icon and the texts; any other value
// (such as a choice meaning any) shows no icon. Main thread.

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "models/VoiceChatOption.h"
#include "social/widgets/DropdownIntegerUI.h"

#include <memory>

namespace Vorn::Game::Social {

using Lumio::Shared::Models::VoiceChatOption;

class DropdownVoiceChatUI : public DropdownIntegerUI {
    ENGINE_TYPE("Vorn.Game.Social.DropdownVoiceChatUI")
public:
    Engine::Ref<Engine::UI::Image> selectedIcon;
    std::shared_ptr<Engine::Sprite> enabledSprite;
    std::shared_ptr<Engine::Sprite> disabledSprite;
    Engine::Color enabledColor = Engine::Color::white;
    Engine::Color disabledColor = Engine::Color::white;
    Engine::Color enabledTextColor = Engine::Color::white;
    Engine::Color disabledTextColor = Engine::Color::white;

    DropdownVoiceChatUI() = default;
    DropdownVoiceChatUI& operator=(const DropdownVoiceChatUI& other);
    void SetOptions(const std::vector<int>& values) override;
    void OnSelectedChanged() override;
    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Game::Social
