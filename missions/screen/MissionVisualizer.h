#pragma once
// The read-only mission card: description, picture, reward icons and progress of one mission. Also the two
// cards of the reroll window. The description builder is shared by every card: main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "lumio/schema/MissionRecords.h"
#include "progression/rewards/UniversalTheoreticalItemVisualizer.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <optional>

namespace Vorn::Gameplay::Missions {

class MissionVisualizer : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Missions.MissionVisualizer")
public:
    Engine::Ref<Engine::UI::Image> missionImage;
    Engine::Ref<UI::LocalizedTextMesh> descriptionText;
    Engine::Ref<UI::LocalizedTextMesh> progressText;
    Engine::Ref<Engine::UI::Image> progressSliderBg;
    /// A fill image.
    Engine::Ref<Engine::UI::Image> progressSlider;
    /// The reward icon placed in the card; the pool is made from it.
    Engine::Ref<Game::Menu::UniversalTheoreticalItemVisualizer> rewardTemplate;
    Engine::Vector2 rewardSpacing{215.0f, 0.0f};

    MissionVisualizer() = default;
    MissionVisualizer& operator=(const MissionVisualizer& other);

    /// The mission drawn last (a copy), none before the first drawing.
    const std::optional<Lumio::Custom::Mission>& Mission() const { return mission_; }

    virtual bool DescriptionAppendModeIcons() const { return true; }
    virtual bool KeepVisibleProgressUI() const { return false; }
    virtual void Visualize(const Lumio::Custom::Mission* mission);
    void Visualize(const Lumio::Custom::Mission& mission) { Visualize(&mission); }

    bool RequiredHeroesAreLocked() const;
    bool RequiredModesAreLocked() const;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    /// Runs once, before the first drawing.
    virtual void OnCreated() {}

    std::optional<Lumio::Custom::Mission> mission_;

private:
    void EnsureCreated();
    void DrawRewards();

    Game::Menu::UniversalTheoreticalItemVisualizerPool rewardPool_;
    bool created_ = false;
};

} // namespace Vorn::Gameplay::Missions
