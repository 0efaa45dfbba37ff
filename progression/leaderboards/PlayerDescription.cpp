/*
 * Builds the player's public leaderboard description and posts it only when its hash differs from
 * the last one stored and from the one being sent. The persistent hash carries that knowledge
 * between runs, and the shared in-flight value covers the time between a post and its answer.
 */
#include "progression/leaderboards/PlayerDescription.h"

#include "foundation/storage/PersistentInt.h"
#include "lumio/client/Leaderboards.h"
#include "models/EnumNames.h"
#include "models/GDLeaderboards.h"
#include "models/utility/Hashing.h"

#include <algorithm>
#include <cctype>

namespace Vorn::Game::Menu {

namespace {

using Lumio::Shared::Models::GD;

std::vector<std::byte> Bytes(std::string_view text) {
    auto encoded = Lumio::Client::Modules::Leaderboards::EncodeString(text);
    // Text that cannot be encoded becomes an empty byte list instead of an error.
    return encoded ? std::move(encoded).Value() : std::vector<std::byte>{};
}

SharedUtility::PersistentInt LastPosted() {
    return SharedUtility::PersistentInt(PlayerDescription::LastPostedDescriptionHashKey, 0);
}

} // namespace

PlayerDescription::PlayerDescription(std::shared_ptr<ILeaderboardTransport> transport)
    : transport_(std::move(transport)) {}

std::string PlayerDescription::AvatarOf(const std::string& avatarUrl,
                                        const std::optional<std::string>& heroId,
                                        const std::string& costume) {
    // The URL wins, then the costume, then the hero; with none of them the result is empty. A
    // costume therefore hides the hero even when both are given.
    if (!avatarUrl.empty()) {
        return avatarUrl;
    }
    if (!costume.empty()) {
        return costume;
    }
    return heroId.value_or(std::string());
}

std::int32_t PlayerDescription::HashOf(const Lumio::Shared::Queries::LeaderboardDescription& description) {
    std::int32_t h = Lumio::Utility::Hashing::RecursiveHashSeed;
    // Each value's hash seeds the next, so the order of iteration counts. Keys are not mixed in,
    // and an empty description yields the seed.
    for (const auto& [key, value] : description) {
        h = Lumio::Utility::Hashing::GetRecursiveHashCode(value, h);
    }
    return h;
}

void PlayerDescription::Update(const std::string& playerId, const std::string& displayName,
                               const std::string& avatar, Lumio::Shared::Models::CountryCode country) {
    entry.entityId = playerId;
    entry.score.reset();
    entry.rank.reset();
    if (!entry.desctiption) {
        entry.desctiption.emplace();
    }
    auto& description = *entry.desctiption;
    // An empty name leaves the previously written one in place, whereas the avatar below is
    // overwritten even when empty.
    if (!displayName.empty()) {
        description.insert_or_assign(std::string(GD::Leaderboards::DESCR_NAME), Bytes(displayName));
        description.insert_or_assign(std::string(GD::Leaderboards::DESCR_NAME_OLD), Bytes(displayName));
    }
    description.insert_or_assign(std::string(GD::Leaderboards::DESCR_AVATAR), Bytes(avatar));
    description.insert_or_assign(std::string(GD::Leaderboards::DESCR_AVATAR_OLD), Bytes(avatar));
    std::string code(Lumio::Utility::NameOf(country));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    description.insert_or_assign(std::string(GD::Leaderboards::DESCR_COUNTRY_CODE), Bytes(code));

    const std::int32_t hash = HashOf(description);
    if (hash == LastPosted().Value() || *inFlight_ == hash) {
        return;
    }
    *inFlight_ = hash;
    // The callbacks share ownership of the in-flight value and do not touch this object, so an
    // answer may arrive after it is gone.
    auto inFlight = inFlight_;
    transport_->PostDescription(
        playerId, description,
        [inFlight, hash] {
            // Stored only on success, so a failed post is not mistaken for a delivered one.
            LastPosted().SetValue(hash);
            // A newer update may have taken the marker meanwhile. If hash 5 is being sent and an
            // update sets 9, the answer for 5 leaves the 9 alone.
            if (*inFlight == hash) {
                inFlight->reset();
            }
        },
        [inFlight, hash] {
            // Not stored: the next update sends it again.
            if (*inFlight == hash) {
                inFlight->reset();
            }
        });
}

} // namespace Vorn::Game::Menu
