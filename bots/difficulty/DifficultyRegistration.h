#pragma once
// Makes the adaptive difficulty's arena components known to the scene reader, and its history to the
// match hand-off.

#include "netplay/MatchHandoffSeams.h"

namespace Vorn::Gameplay {

void RegisterDifficultyTypes();

/// The match history as the adaptive difficulty keeps it on the phone.
class DifficultyMatchHistory : public Networking::IMatchHistory {
public:
    int FinishedMatches() override;
    std::vector<std::string> TeamMatchSceneHistory() override;
};

/// Lets the local match's start read the match history: the finished matches (which ease the wait before
/// hosting) and the arenas of the latest team matches (which it avoids repeating).
void InstallDifficultyHooks();

} // namespace Vorn::Gameplay
