#pragma once
// The read-only card of the match result screen: a mission with what the last match added to it.

#include "missions/screen/MissionVisualizer.h"

namespace Vorn::Gameplay::Missions {

class MissionProgressVisualizer : public MissionVisualizer {
    ENGINE_TYPE("Vorn.Gameplay.Missions.MissionProgressVisualizer")
public:
    Engine::Ref<UI::LocalizedTextMesh> progressDeltaText;

    MissionProgressVisualizer() = default;
    MissionProgressVisualizer& operator=(const MissionProgressVisualizer& other);

    bool DescriptionAppendModeIcons() const override { return false; }
    bool KeepVisibleProgressUI() const override { return true; }
    using MissionVisualizer::Visualize;
    void Visualize(const Lumio::Custom::Mission& mission, int deltaChange);

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Gameplay::Missions
