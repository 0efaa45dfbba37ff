#pragma once
// One team of a match: its id and its player records in the order they joined. Team amounts are spread
// over the members through their Score setters, so every change raises the record's score event.

#include <cstdint>
#include <vector>

namespace Vorn::Gameplay {

class PlayerData;

class Team {
public:
    static constexpr std::uint8_t UNSET = 0;
    static constexpr std::uint8_t BLUE = 1;
    static constexpr std::uint8_t RED = 2;

    /// Id 0 is logged as an error; the team is made all the same.
    explicit Team(std::uint8_t id);

    std::uint8_t Id;
    std::vector<PlayerData*> Players;

    float GetTotalScore() const;
    /// Adds |value| in equal shares; false (nothing changed) for an amount on an empty team.
    bool AddToTotalScore(float value);
    /// Takes up to value in equal shares, none below minPlayerScore; returns what was taken.
    float TryRemoveFromTotalScore(float value, float minPlayerScore);
    /// Takes |value| over as many rounds as it takes; true when the whole amount was taken.
    bool RemoveFromTotalScore(float value, float minPlayerScore);
};

} // namespace Vorn::Gameplay
