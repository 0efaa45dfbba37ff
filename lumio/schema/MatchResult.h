#pragma once

// The outcome of one match as the authority decides it: every team with its status, every player with
// score, trophies and the MVP flag. It travels in the match-finished report and, as its MessagePack bytes,
// in the real-time match-result message.

#include "lumio/schema/FormatterChain.h"
#include "models/MatchStatus.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lumio::Shared::Queries {

class MatchResult {
public:
    LUMIO_WIRE_RECORD

    class Player {
    public:
        LUMIO_WIRE_RECORD

        // A bit set.
        enum class Flags : std::uint8_t {
            None = 0,
            Mvp = 1,
        };

        std::optional<std::string> id;
        float score = 0;
        // The trophy count of the hero the player plays.
        float trophies = 0;
        Flags flags = Flags::None;

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("id", self.id, Lumio::Utility::Key(0));
            visit("score", self.score, Lumio::Utility::Key(1));
            visit("trophies", self.trophies, Lumio::Utility::Key(2));
            visit("flags", self.flags, Lumio::Utility::Key(3));
        }
        LUMIO_VISIT_FIELDS
    };

    class Team {
    public:
        LUMIO_WIRE_RECORD

        // 1 blue, 2 red, further ids in modes with more teams.
        std::uint8_t id = 0;
        // Won, Lost or Draw.
        Models::MatchStatus status = Models::MatchStatus::None;
        // Humans and bots, in the order the team lists them.
        std::vector<Player> players;

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("id", self.id, Lumio::Utility::Key(0));
            visit("status", self.status, Lumio::Utility::Key(1));
            visit("players", self.players, Lumio::Utility::Key(2));
        }
        LUMIO_VISIT_FIELDS
    };

    // What the authority knows of a player when the match ends.
    struct PlayerScore {
        std::string id;
        float score = 0;
        float trophies = 0;
        // Player records are created in this order; it breaks ties for the MVP.
        std::int64_t creationOrder = 0;
    };

    struct TeamScores {
        std::uint8_t id = 0;
        std::vector<PlayerScore> players;
    };

    // Totals within this of the winner's make a draw.
    static constexpr float kDrawMargin = 0.01f;

    // Every team of the match in the authority's team order.
    std::vector<Team> teams;

    // The result of teams in the authority's order: the winner has the highest total score (the first
    // such team on equal totals); when another team's total lies within kDrawMargin of it, every team
    // within the margin draws and the rest lose, else the winner wins and the rest lose. The single
    // player with the highest score (the first created on equal scores) is the MVP, even at 0.
    static MatchResult Build(std::span<const TeamScores> scores);

    // The first player with this id, walking teams and then their players in order; false with both
    // outputs null when there is none. The outputs point into this result.
    bool TryFindPlayer(std::string_view playerId, const Team*& team, const Player*& player) const;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("teams", self.teams, Lumio::Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Queries
