#pragma once
// The HUD's emote chat: the chat button opens a panel of the emotes the player owns; tapping one hides
// the panel, sends the emote and locks the button for the mode's chat interval while its image refills.
// There is no free text. The panel is built once, from the inventory when the HUD starts. Main thread.

#include "engine/core/Ref.h"
#include "foundation/core/MonoSingleton.h"
#include "models/InventoryEmote.h"
#include "ui/GestureEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {
class Image;
}

namespace Vorn::UI {
class UIButtonBase;
class UIElement;
} // namespace Vorn::UI

namespace Vorn::Gameplay::Hud {

class GameplayChatController : public SharedUtility::MonoSingleton<GameplayChatController> {
    ENGINE_TYPE("Vorn.Gameplay.Hud.GameplayChatController")
public:
    /// Gestures right after the panel changed belong to the tap that changed it.
    static constexpr float GestureGrace = 0.1f;
    /// The lock without scene data.
    static constexpr float DefaultInterval = 3.0f;

    GameplayChatController() = default;
    GameplayChatController& operator=(const GameplayChatController& other);

    /// Hides the panel, counts the emote, locks the button and sends the emote.
    void OnClicked(const std::string& id);
    void OnAnyGestureEvent(Vorn::UI::GestureEvent gestureEvent);
    /// Locks the chat button for the interval.
    void ButtonUninteractable();

    /// Emotes in panel order: by expiry; on equal expiry hero emotes (by hero id) before generic ones (by
    /// id).
    static void SortEmotes(std::vector<std::shared_ptr<Lumio::Shared::Models::InventoryEmote>>& emotes);

    Vorn::UI::UIElement* Panel() const;
    Vorn::UI::UIButtonBase* ChatButton() const { return chatButton.Get(); }
    Engine::UI::Image* ChatButtonImage() const { return chatButtonImage.Get(); }

protected:
    void OnAwake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Fill();
    void ShowPanel();

    Engine::Ref<Vorn::UI::UIElement> uiElement;
    Engine::Ref<Vorn::UI::UIButtonBase> chatButton;
    Engine::Ref<Engine::GameObject> videoEtalon;
    Engine::Ref<Engine::GameObject> textEtalon;
    Engine::Ref<Engine::UI::Image> chatButtonImage;
    bool coolingDown_ = false;
    float coolBegin_ = 0.0f;
    float coolEnd_ = 0.0f;
    bool subscribed_ = false;
};

} // namespace Vorn::Gameplay::Hud
