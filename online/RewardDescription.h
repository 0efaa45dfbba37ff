#pragma once
// The hand-off of a reward to the reward presentation: items, bonus items, the chest whose opening starts
// it, options and what runs when it ends. The presentation lives in a later layer, which installs itself
// as the hand-off at start-up; until then the default applies the reward at once: it raises
// OnHeroUnlocked for each hero item whose hero is still locked, adds the items to the inventory mirror
// and runs the callbacks. Main thread.

#include "engine/core/Delegate.h"
#include "models/TheoreticalItem.h"

#include <string>
#include <vector>

namespace Vorn::Game {

class RewardDescription {
public:
    using Items = std::vector<Lumio::Shared::Models::TheoreticalItem>;
    using Handoff = Engine::Action<const RewardDescription&>;

    Items items;
    Items bonusItems;
    std::string chestId;
    bool skipSummary = false;
    // Set by the bonus stage once the backend confirmed the claim.
    bool bonusClaimed = false;
    // Leaves the inventory mirror unchanged when the presentation ends.
    bool doNotModifyInventory = false;
    // Run in order when the presentation of this description ends.
    std::vector<Engine::Action<>> callback;

    static RewardDescription Create(Items rewardItems);
    RewardDescription& SetBonus(Items bonus);
    RewardDescription& SetChestId(std::string chest);
    RewardDescription& SetSkipSummary(bool skip);
    RewardDescription& SetCallback(Engine::Action<> action);

    // Orders items and bonus items for reveal: currencies, other classes, cards, heroes, then cosmetics;
    // ascending rarity within a group, handed-over order between equals.
    RewardDescription& Sort();

    // Hands this description to the installed presentation (or the default).
    void Reward() const;

    // An empty hand-off puts the default back.
    static void SetHandoff(Handoff handoff);
    // What the default does, for presentations that end the same way.
    static void ApplyAtOnce(const RewardDescription& description);

private:
    static inline Handoff handoff_;
};

} // namespace Vorn::Game
