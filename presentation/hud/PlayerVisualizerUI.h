#pragma once
// A player's card in the team intro and on the final result screen: the hero or costume picture, the name
// (shown as written, never read as markup), the hero's level and trophies, the match score in the mode's
// own symbols and an add-friend button for other human players. Every display field may be unset.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "match/MatchTypes.h"
#include "presentation/ISpriteProvider.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class FieldTable;
namespace UI {
class Image;
class Text;
} // namespace UI
} // namespace Engine

namespace Vorn::UI {
class LocalizedText;
class UIButtonBase;
class UINumericalTextTweener;
} // namespace Vorn::UI

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Hud {

class PlayerVisualizerUI : public Engine::Behaviour, public ISpriteListener {
    ENGINE_TYPE("Vorn.Gameplay.Hud.PlayerVisualizerUI")
public:
    static constexpr const char* LoadingSprite = "LOADING_MED";
    static constexpr const char* InviteSentKey = "Invite Sent";

    Engine::Ref<Engine::UI::Image> avatarImage;
    Engine::Ref<Engine::UI::Text> nameText;
    Engine::Ref<Vorn::UI::UINumericalTextTweener> levelText;
    Engine::Ref<Vorn::UI::UINumericalTextTweener> trophiesText;
    Engine::Ref<Vorn::UI::UIButtonBase> addFriendButton;
    Engine::Ref<Vorn::UI::LocalizedText> scoreText;
    Engine::Color defaultNameColor = Engine::Color::white;
    Engine::Color localPlayerNameColor = Engine::Color::white;

    /// The shown player's hero id.
    const std::string& ItemId() const { return itemId; }
    /// The shown player's id; none for a bot.
    const std::optional<std::string>& PlayerId() const { return playerId; }

    void Visualize(PlayerData& player);
    /// The score in symbols: none for 0, one for 1 or less, rows of three up to 6, "7x" and one above.
    void SetScoreString(int score, const std::string& spriteText);
    void OnAddFriendClicked();
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) override;

    /// The text SetScoreString writes.
    static std::string ScoreString(int score, const std::string& spriteText);
    /// A score as the mode shows it; none for a race (a place) and the practice (nothing).
    static std::optional<std::string> ModeScoreText(GameplayMode mode, int score);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetScoreText(const std::string& text);

    std::string itemId;
    std::optional<std::string> playerId;
    bool clickBound_ = false;
};

} // namespace Vorn::Gameplay::Hud
