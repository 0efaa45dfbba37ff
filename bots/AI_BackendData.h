#pragma once
// The backend snapshot of a bot's player record: invented, not fetched. Every catalog hero at the bot's
// invented level (its own hero with the invented trophies), every paint weapon at the invented weapon
// level, and a display name from the designer's list unless the record already carries a name of its
// own. It is how the rest of the game tells a bot from a human (IsAI).

#include "match/PlayerBackendData.h"

#include <string>
#include <vector>

namespace Vorn::Gameplay {

class AI_BackendData : public PlayerBackendData {
    ENGINE_TYPE("Vorn.Gameplay.AI_BackendData")
public:
    /// Where the display names are read from: one name per line.
    static constexpr const char* DisplayNamesPath = "Bots/DisplayNames";

    int FakeHeroLvl = 0;
    int FakePaintWeaponLvl = 0;
    int FakeHeroTrophies = 80;

    AI_BackendData() = default;
    AI_BackendData& operator=(const AI_BackendData& other);

    bool IsAI() const override { return true; }
    /// Authority: builds the invented profile and marks the record fetched.
    void Fetch() override;
    void SetFakeProfile(int heroLvl, int paintWeaponLvl, int heroTrophies) override;

    /// The designer's display names, read once; empty (logged) when the file is missing.
    static const std::vector<std::string>& DisplayNames();
};

} // namespace Vorn::Gameplay
