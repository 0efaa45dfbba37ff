/*
 * Ties an emote to a button: Visualize stores it and requests its picture, which arrives through
 * SetSprite, and a click passes the emote's id to the chat controller.
 */
#include "presentation/hud/GameplayChatButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "presentation/hud/GameplayChatController.h"

namespace Vorn::Gameplay::Hud {

// Copies the base part only; image and emote remain this button's own, as Awake finds the image
// among its own children.
GameplayChatButtonUI& GameplayChatButtonUI::operator=(const GameplayChatButtonUI& other) {
    UIButton::operator=(other);
    return *this;
}

void GameplayChatButtonUI::Awake() {
    UIButton::Awake();
    image = GetComponentInChildren<Engine::UI::Image>(true);
    onClickEvent.Add(Engine::Action<>::Bind<&GameplayChatButtonUI::OnClick>(this));
}

void GameplayChatButtonUI::Visualize(std::shared_ptr<Lumio::Shared::Models::InventoryEmote> value) {
    emote = std::move(value);
    // A null emote leaves the old picture in place, but clicks then do nothing.
    if (emote != nullptr) {
        ISpriteProvider::Get().SetSprite(*this, emote->id, LoadingSprite);
    }
}

void GameplayChatButtonUI::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::UI::Image* target = image.Get()) {
        target->SetSprite(std::move(sprite));
    }
}

void GameplayChatButtonUI::OnClick() {
    GameplayChatController* controller = GameplayChatController::Inst();
    if (controller != nullptr && emote != nullptr) {
        controller->OnClicked(emote->id);
    }
}

std::string ChatPlayerName(const std::string& name) {
    return name;
}

} // namespace Vorn::Gameplay::Hud
