#pragma once
// The emote picker: one button per emote the player holds (sorted: soonest to expire first, hero emotes
// before the others, then by hero or item id), hidden while the emote is disabled; a tap sends the emote
// through the chat log. Buttons are never removed. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "models/InventoryEmote.h"
#include "social/team/GroupChatBaseUI.h"
#include "ui/UIButton.h"
#include "ui/UIElement.h"

#include <memory>
#include <vector>

namespace Vorn::Game::Menu {

class GroupChatEmojiUI : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.GroupChatEmojiUI")
public:
    using Emote = Lumio::Shared::Models::InventoryEmote;

    Engine::Ref<UI::UIElement> uiElement;
    Engine::Ref<GroupChatBaseUI> chatUI;
    Engine::Ref<UI::UIButton> templateEmoji;
    Engine::Ref<Engine::UI::ScrollRect> scrollRect;
    /// The emote buttons' images, each object named after its emote id.
    std::vector<Engine::Ref<Engine::UI::Image>> spawned;

    GroupChatEmojiUI() = default;
    GroupChatEmojiUI& operator=(const GroupChatEmojiUI& other);

    /// The picker's order of two emotes.
    static bool Before(const Emote& a, const Emote& b);
    void RefreshEmotes();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine StartUp();
    static void LoadSprite(Engine::UI::Image* image, const std::string& emoteId);

    Engine::Action<> onShow_;
};

} // namespace Vorn::Game::Menu
