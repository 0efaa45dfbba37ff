#pragma once
// The card of the missions list and of the new-bonus-mission window: the base card plus its action button
// (GO! or Claim), info and reroll buttons, colours by state, the claim of a finished mission, and the hints
// for missions whose heroes or modes are still locked. Main thread.

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "lumio/schema/InternalMessages.h"
#include "lumio/schema/ItemClaimMessages.h"
#include "missions/screen/MissionVisualizer.h"
#include "ui/UIButton.h"

#include <memory>
#include <string>

namespace Vorn::Gameplay::Missions {

class MissionsUI;

class MissionVisualizerExtended : public MissionVisualizer {
    ENGINE_TYPE("Vorn.Gameplay.Missions.MissionVisualizerExtended")
public:
    static constexpr float ProcessingTimeOut = 10.0f;
    static constexpr float ModeHintCloseSeconds = 2.3f;

    Engine::Ref<Engine::UI::Image> bgImage;
    Engine::Ref<UI::UIButton> goButton;
    Engine::Ref<Engine::UI::Image> goButtonImage;
    Engine::Ref<UI::UIButton> infoButton;
    Engine::Ref<UI::UIButton> rerollButton;
    Engine::Ref<UI::LocalizedTextMesh> buttonText;
    /// Set in code: materials are not designer values yet.
    std::shared_ptr<Engine::Material> grayscaleMaterial;
    Engine::Color bgDefaultColor{0.439f, 0.792f, 0.98f, 1.0f};
    Engine::Color bgReadyColor{1.0f, 0.863f, 0.188f, 1.0f};
    Engine::Color bgImpossibleColor{0.651f, 0.651f, 0.651f, 1.0f};
    std::shared_ptr<Engine::Sprite> buttonBgDefault;
    std::shared_ptr<Engine::Sprite> buttonBgReady;
    std::shared_ptr<Engine::Sprite> buttonBgImpossible;

    /// Set by the last drawing: the required heroes or modes are locked.
    bool IsImpossible = false;

    MissionVisualizerExtended() = default;
    MissionVisualizerExtended& operator=(const MissionVisualizerExtended& other);

    /// The screen this card belongs to; set by the screen when it makes or hands out the card.
    void SetScreen(MissionsUI* screen) { screen_ = screen; }
    MissionsUI* Screen() const { return screen_.Get(); }

    void Visualize(const Lumio::Custom::Mission* mission) override;
    using MissionVisualizer::Visualize;
    void UpdateRerollButton();
    void OnGoClicked();
    void ClaimReward();
    void OnRerollClicked();
    void OnInfoClicked();

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnCreated() override;

private:
    void ShowHeroHint();
    void ShowModeHint();
    /// The mission left (or was already paid): it goes from its set by its own id, which is saved.
    static void RemoveClaimed(std::int32_t missionId);
    static void OnClaimAnswered(const Engine::Ref<MissionVisualizerExtended>& self,
                                const Lumio::Shared::Queries::ClaimMissionRewardRequest& request,
                                std::int32_t missionId, const std::string& saveKey, bool keyFlow,
                                const Lumio::Shared::Queries::ClaimMissionRewardResponse& response);
    void ShowAgain();

    Engine::Ref<MissionsUI> screen_;
};

} // namespace Vorn::Gameplay::Missions
