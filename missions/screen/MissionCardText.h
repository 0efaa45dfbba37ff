#pragma once
// What a mission card writes, apart from the engine objects it writes it on: the description with its
// parameters and target, the picture id, the progress and delta labels, and the reroll button's rule.

#include "lumio/schema/MissionRecords.h"

#include <functional>
#include <optional>
#include <string>

namespace Vorn::Gameplay::Missions {

class MissionCardText {
public:
    static constexpr const char* DefaultSprite = "MISSIONS_ICO";

    MissionCardText() = delete;

    /// `translated` with each "{name}" replaced by that parameter, then "{0}" and "{target}" by the target.
    static std::string Description(const std::string& translated, const Lumio::Custom::Mission& mission);
    /// "<br>" + `eventsWord` + ": " and each mode's tag, for a mission that lists modes; else empty.
    static std::string ModeIcons(const Lumio::Custom::Mission& mission, const std::string& eventsWord,
                                 const std::function<std::string(const std::string&)>& modeTag);
    /// The mission's sprite, else its only hero, else its only mode, else "MISSIONS_ICO".
    static std::string PictureId(const Lumio::Custom::Mission& mission);
    static std::string ProgressText(const Lumio::Custom::Mission& mission);
    static bool ProgressShown(const Lumio::Custom::Mission& mission, bool keepVisible);
    /// "+3" or "-2"; nothing for 0 or for a finished target-1 mission.
    static std::optional<std::string> DeltaText(const Lumio::Custom::Mission& mission, int delta);
    /// The parameter "reroll" reads "false" in any letter case.
    static bool RerollDisabled(const Lumio::Custom::Mission& mission);
    static bool RerollShown(const Lumio::Custom::Mission& mission, bool impossible, bool toggleOn);
};

} // namespace Vorn::Gameplay::Missions
