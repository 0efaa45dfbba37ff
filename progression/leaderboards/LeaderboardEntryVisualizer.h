#pragma once
// One row of the leaderboard screen: rank, avatar, country flag, name, score and, on previous-period
// boards, the reward the place earned. The screen takes rows from a pool for its list and has one more,
// pinned, for the local player. Every reference may be absent; an absent one is skipped. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "lumio/schema/LeaderboardMessages.h"
#include "presentation/ISpriteProvider.h"

#include <memory>
#include <optional>
#include <string>

namespace Vorn::UI {
class LocalizedText;
class FormattedNumber;
} // namespace Vorn::UI

namespace Vorn::Game::Menu {

class FlagIsoImage;

class LeaderboardEntryVisualizer : public Engine::Behaviour, public Gameplay::ISpriteListener {
    ENGINE_TYPE("Vorn.Game.Menu.LeaderboardEntryVisualizer")
public:
    /// What a description says, decoded: name ("n", else the older "name"), avatar ("a", else "avatar")
    /// and country code ("cc"). Values after an undecodable one stay empty (logged).
    struct Shown {
        std::string name;
        std::string avatar;
        std::string country;
    };
    static Shown Read(const Lumio::Shared::Queries::LeaderboardEntry& entry);
    /// Rank + 1, or "-" without a rank.
    static std::string RankText(std::optional<std::int32_t> rank);

    Engine::Ref<Engine::UI::Image> backgroundImage;
    Engine::Ref<UI::LocalizedText> rankText;
    Engine::Ref<Engine::UI::Image> avatarImage;
    Engine::Ref<FlagIsoImage> flagImage;
    Engine::Ref<Engine::UI::Image> rewardImage;
    Engine::Ref<UI::LocalizedText> playerName;
    Engine::Ref<UI::LocalizedText> scoreText;
    Engine::Ref<Engine::UI::Image> scoreIcon;
    Engine::Color defaultColor{1.0f, 0.95f, 0.73f, 1.0f};
    Engine::Color altColor{1.0f, 0.95f, 0.73f, 1.0f};
    Engine::Color localPlayerColor{1.0f, 0.95f, 0.73f, 1.0f};
    /// Shown for players without a picture (the screen's default avatar).
    std::shared_ptr<Engine::Sprite> defaultAvatar;

    LeaderboardEntryVisualizer() = default;
    static const Engine::FieldTable& DesignerFields();

    /// Shows `entry` (hides the row without one). `scoreFormat` prints the score; none prints it plain.
    void Visualize(const std::optional<Lumio::Shared::Queries::LeaderboardEntry>& entry,
                   UI::FormattedNumber* scoreFormat);
    /// The neutral state a row goes back to its pool in.
    void ResetUI();
    /// A sprite id of the game's catalogue shows at once; a web address from the client's avatar cache,
    /// else downloaded (the default avatar meanwhile); empty shows the default avatar.
    void SetAvatar(const std::string& avatar);
    /// Shows the flag only when one exists for the code.
    void SetCountry(const std::string& flagIsoCode);
    /// Shows the reward's sprite; an empty id or one the catalogue lacks hides the picture.
    void SetReward(const std::string& reward);
    /// A picture the sprite catalogue loaded for the avatar.
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) override;

    const std::optional<Lumio::Shared::Queries::LeaderboardEntry>& Entry() const { return entry_; }
    const std::string& CurrentAvatar() const { return currentAvatar_; }

private:
    void ShowAvatar(std::shared_ptr<Engine::Sprite> sprite);

    std::optional<Lumio::Shared::Queries::LeaderboardEntry> entry_;
    std::string currentAvatar_;
};

} // namespace Vorn::Game::Menu
