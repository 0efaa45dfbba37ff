/*
 * Works out the texts, picture id and visibility rules of a mission card from the mission record
 * alone. The functions keep no state and do not depend on a call order; the record is only read.
 * Optional fields that are absent lead to a fallback or an empty result, not an error.
 */
#include "missions/screen/MissionCardText.h"

#include "missions/MissionExtensions.h"

#include <algorithm>
#include <cctype>

namespace Vorn::Gameplay::Missions {

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty pattern matches at every position, so the loop below would insert text without end.
    if (from.empty()) {
        return;
    }
    // The search goes on behind the inserted text, so a replacement that contains the pattern
    // itself is not expanded again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

} // namespace

std::string MissionCardText::Description(const std::string& translated,
                                         const Lumio::Custom::Mission& mission) {
    std::string text = translated;
    // Parameters go first, so one named "target" wins over the mission's own target, and a value
    // containing "{target}" is still filled in below. "Win {0} as {hero}" with target 3 and hero
    // "Ash" becomes "Win 3 as Ash".
    if (mission.parameters) {
        for (const auto& [name, value] : *mission.parameters) {
            ReplaceAll(text, "{" + name + "}", value);
        }
    }
    const std::string target = std::to_string(mission.target);
    ReplaceAll(text, "{0}", target);
    ReplaceAll(text, "{target}", target);
    return text;
}

std::string MissionCardText::ModeIcons(const Lumio::Custom::Mission& mission, const std::string& eventsWord,
                                       const std::function<std::string(const std::string&)>& modeTag) {
    if (!mission.modes || mission.modes->empty()) {
        return {};
    }
    std::string text = "<br>" + eventsWord + ": ";
    for (const auto& mode : *mission.modes) {
        // Tags are joined without a separator; without a modeTag function the plain mode name is
        // written.
        text += modeTag ? modeTag(mode) : mode;
    }
    return text;
}

std::string MissionCardText::PictureId(const Lumio::Custom::Mission& mission) {
    if (mission.sprite && !mission.sprite->empty()) {
        return *mission.sprite;
    }
    // Several heroes give no single picture, so two heroes and one mode yield the mode.
    if (mission.heroes && mission.heroes->size() == 1) {
        return mission.heroes->front();
    }
    if (mission.modes && mission.modes->size() == 1) {
        return mission.modes->front();
    }
    return DefaultSprite;
}

std::string MissionCardText::ProgressText(const Lumio::Custom::Mission& mission) {
    return std::to_string(mission.progress) + "/" + std::to_string(mission.target);
}

bool MissionCardText::ProgressShown(const Lumio::Custom::Mission& mission, bool keepVisible) {
    // A target of 1 has no steps in between worth a counter, so it is hidden unless the card
    // insists.
    return keepVisible || mission.target > 1;
}

std::optional<std::string> MissionCardText::DeltaText(const Lumio::Custom::Mission& mission, int delta) {
    if (delta == 0 || (mission.target == 1 && MissionExtensions::IsFinished(mission))) {
        return std::nullopt;
    }
    // Negative numbers already carry their sign; only the plus has to be added.
    return delta > 0 ? "+" + std::to_string(delta) : std::to_string(delta);
}

bool MissionCardText::RerollDisabled(const Lumio::Custom::Mission& mission) {
    if (!mission.parameters) {
        return false;
    }
    const auto found = mission.parameters->find("reroll");
    if (found == mission.parameters->end()) {
        return false;
    }
    std::string value = found->second;
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value == "false";
}

bool MissionCardText::RerollShown(const Lumio::Custom::Mission& mission, bool impossible, bool toggleOn) {
    // This check comes first, so the parameter hides the button even for an impossible mission.
    // Otherwise an impossible mission shows it whatever the toggle says.
    if (RerollDisabled(mission)) {
        return false;
    }
    return impossible || (!MissionExtensions::IsFinished(mission) && toggleOn);
}

} // namespace Vorn::Gameplay::Missions
