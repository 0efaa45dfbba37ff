/*
 * Extends the ordinary mission card with a label for the change in progress. The base class draws
 * the card, and MissionCardText::DeltaText decides whether there is a change to write.
 */
#include "missions/screen/MissionProgressVisualizer.h"

#include "engine/core/GameObject.h"
#include "missions/screen/MissionCardText.h"

namespace Vorn::Gameplay::Missions {

MissionProgressVisualizer& MissionProgressVisualizer::operator=(const MissionProgressVisualizer& other) {
    MissionVisualizer::operator=(other);
    progressDeltaText = other.progressDeltaText;
    return *this;
}

const Engine::FieldTable& MissionProgressVisualizer::DesignerFields() {
    // Starts from the base card's table, so its fields stay available beside the new one.
    static const auto table = Engine::FieldTable(&MissionVisualizer::DesignerFields())
                                  .Field("progressDeltaText", &MissionProgressVisualizer::progressDeltaText);
    return table;
}

void MissionProgressVisualizer::Visualize(const Lumio::Custom::Mission& mission, int deltaChange) {
    MissionVisualizer::Visualize(&mission);
    auto* text = progressDeltaText.Get();
    if (text == nullptr) {
        return;
    }
    const auto delta = MissionCardText::DeltaText(mission, deltaChange);
    // Set in both directions, so a card used again for a mission without a change does not keep
    // its old label.
    text->gameObject()->SetActive(delta.has_value());
    if (delta) {
        text->SetTextValue(*delta);
    }
}

} // namespace Vorn::Gameplay::Missions
