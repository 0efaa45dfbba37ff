/*
 * Scales down the waiting and intro times of a mode's settings and raises or lowers its team size,
 * then undoes this by the inverse factors and the remembered size.
 */
#include "telemetry/devtools/ModeOverrides.h"

#include "match/GameModeSettings.h"

namespace Vorn::Testing {

// Call once per Restore: a second call would divide again and remember the overridden team size as
// the original.
void ModeOverrides::Apply(Gameplay::GameModeSettings& settings) {
    if (accelerateModeStart) {
        settings.maxWaitDuration /= 1000.0;
        settings.maxPreperationDuration /= 1000.0f;
    }
    if (skipTeamIntro) {
        settings.modeIntroDuration /= 100.0f;
        settings.teamIntroDuration /= 100.0f;
    }
    if (maxPossiblePlayersPerTeam > 0) {
        rememberedPlayersPerTeam_ = settings.maxPossiblePlayersPerTeam;
        settings.maxPossiblePlayersPerTeam = maxPossiblePlayersPerTeam;
    }
    applied_ = true;
}

// The switches must still be as Apply saw them, since they choose what is multiplied back.
void ModeOverrides::Restore(Gameplay::GameModeSettings& settings) {
    if (!applied_) {
        return;
    }
    applied_ = false;
    if (accelerateModeStart) {
        settings.maxWaitDuration *= 1000.0;
        settings.maxPreperationDuration *= 1000.0f;
    }
    if (skipTeamIntro) {
        settings.modeIntroDuration *= 100.0f;
        settings.teamIntroDuration *= 100.0f;
    }
    // The value found, not a fixed 3: the asset is shared by every mode's later matches.
    if (rememberedPlayersPerTeam_) {
        settings.maxPossiblePlayersPerTeam = *rememberedPlayersPerTeam_;
        rememberedPlayersPerTeam_.reset();
    }
}

} // namespace Vorn::Testing
