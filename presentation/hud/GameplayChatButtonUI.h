#pragma once
// One emote button of the chat panel: shows the emote's sprite (a placeholder while it loads) and says
// the emote when clicked.

#include "engine/core/Ref.h"
#include "models/InventoryEmote.h"
#include "presentation/ISpriteProvider.h"
#include "ui/UIButton.h"

#include <memory>
#include <string>

namespace Engine::UI {
class Image;
}

namespace Vorn::Gameplay::Hud {

class GameplayChatButtonUI : public Vorn::UI::UIButton, public ISpriteListener {
    ENGINE_TYPE("Vorn.Gameplay.Hud.GameplayChatButtonUI")
public:
    /// Shown until the emote's sprite has loaded.
    static constexpr const char* LoadingSprite = "LOADING_MED";

    GameplayChatButtonUI() = default;
    GameplayChatButtonUI& operator=(const GameplayChatButtonUI& other);

    void Visualize(std::shared_ptr<Lumio::Shared::Models::InventoryEmote> value);
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) override;
    void OnClick();

    const std::shared_ptr<Lumio::Shared::Models::InventoryEmote>& Emote() const { return emote; }
    Engine::UI::Image* ButtonImage() const { return image.Get(); }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UI::Image> image;
    std::shared_ptr<Lumio::Shared::Models::InventoryEmote> emote;
};

/// A player's name as the chat shows it.
std::string ChatPlayerName(const std::string& name);

} // namespace Vorn::Gameplay::Hud
