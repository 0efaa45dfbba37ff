#pragma once
// The local player's own leaderboard description (name, avatar, country) and its post. It is posted once
// per change, across runs of the app: the hash of the last description the backend took is kept under
// "lbe_last_descr_hash". The hash is stored only when the backend took the post, so a failed post is sent
// again at the next update; a post of the same description still in flight is not repeated.

#include "lumio/schema/LeaderboardMessages.h"
#include "models/CountryCode.h"
#include "progression/leaderboards/ILeaderboardTransport.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Vorn::Game::Menu {

class PlayerDescription {
public:
    static constexpr const char* LastPostedDescriptionHashKey = "lbe_last_descr_hash";

    explicit PlayerDescription(std::shared_ptr<ILeaderboardTransport> transport);

    /// The user data's avatar address when set, else the selected hero's costume, else the hero id, else
    /// the empty text.
    static std::string AvatarOf(const std::string& avatarUrl, const std::optional<std::string>& heroId,
                                const std::string& costume);
    /// The hash of the description's values, in the order their keys were first added.
    static std::int32_t HashOf(const Lumio::Shared::Queries::LeaderboardDescription& description);

    /// Rebuilds `entry` for `playerId` (no score, no rank) and posts its description when it changed. An
    /// empty name keeps the name keys as they were.
    void Update(const std::string& playerId, const std::string& displayName, const std::string& avatar,
                Lumio::Shared::Models::CountryCode country);

    /// What the pinned row shows when the board does not hold the player.
    Lumio::Shared::Queries::LeaderboardEntry entry;

private:
    std::shared_ptr<ILeaderboardTransport> transport_;
    // The hash of the post awaiting its answer; shared with the post's callbacks, which may outlive this.
    std::shared_ptr<std::optional<std::int32_t>> inFlight_ = std::make_shared<std::optional<std::int32_t>>();
};

} // namespace Vorn::Game::Menu
