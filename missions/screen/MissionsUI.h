#pragma once
// The missions screen of the main menu: the daily list, then the weekly list, each under a header with a
// countdown to its reset and followed by its bonus-mission offer. It also decides whether missions are
// available (a trophy-road unlock), keeps the menu badges of finished missions, and leads the player to
// where an open mission progresses (GO!). A module of the menu shell. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "foundation/gameplay/TemplatePoolExtended.h"
#include "menu/MenuManager.h"
#include "menu/collection/TimeVisualizer.h"
#include "menu/toolkit/ScrollRectTween.h"
#include "missions/screen/MissionVisualizerExtended.h"
#include "ui/UIElementBase.h"
#include "ui/UIToggle.h"
#include "ui/sound/SoundClipAction.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Missions {

class MissionBonusCreator;
class MissionRerollUI;

class MissionsUI : public Game::Menu::MenuModule {
    ENGINE_TYPE("Vorn.Gameplay.Missions.MissionsUI")
public:
    static constexpr float ScrollDelay = 0.2f;

    Engine::Ref<UI::UIElementBase> uiElement;
    Engine::Ref<MissionVisualizerExtended> template_;
    Engine::Ref<MissionRerollUI> reroll;
    Engine::Ref<UI::UIToggle> rerollToggle;
    Engine::Ref<UI::UIElementBase> missionInfoElement;
    Engine::Ref<MissionVisualizerExtended> missionInfo;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> enableOnDailyTab;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> enableOnWeeklyTab;
    Engine::Ref<Game::Menu::TimeVisualizer> dailyTimeVisualizer;
    Engine::Ref<Game::Menu::TimeVisualizer> dailyStaticTimeVisualizer;
    Engine::Ref<Game::Menu::TimeVisualizer> weeklyTimeVisualizer;
    Engine::Ref<Game::Menu::TimeVisualizer> weeklyStaticTimeVisualizer;
    Engine::Ref<Game::Menu::ScrollRectTween> scrollToDaily;
    Engine::Ref<Game::Menu::ScrollRectTween> scrollToWeekly;
    Engine::Ref<MissionBonusCreator> dailyBonusCreator;
    Engine::Ref<MissionBonusCreator> weeklyBonusCreator;
    UI::SoundClipAction goClickedSFX;

    /// Made from the card template at set-up.
    std::unique_ptr<TemplatePoolExtended<MissionVisualizerExtended>> visualizerPool;

    MissionsUI() = default;
    MissionsUI& operator=(const MissionsUI& other);

    /// The missions screen of the menu shell, or none.
    static MissionsUI* OfMenu();

    void Destroy() override;
    void OnShow();
    void Visualize();
    void CreateVisualizers(const std::string& saveKey, Game::Menu::TimeVisualizer* timeVisualizer,
                           Game::Menu::TimeVisualizer* staticTimeVisualizer,
                           MissionBonusCreator* bonusCreator);
    void OnMissionsUpdated(Lumio::Custom::MissionCollection& collection);
    void OnScrollRectChanged(Engine::Vector2 normalizedPosition);
    void CheckIfMissionsUnlocked();
    void SetMissionsActivity(bool available);
    void OnRerollToggleChanged(const UI::ToggleState& state);
    void GoClicked(MissionVisualizerExtended* card);

    /// Whether missions were found available at the last check.
    bool MissionsAvailable() const { return available_; }

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    void UpdateBadges();
    void Unsubscribe();

    bool subscribed_ = false;
    bool available_ = false;
};

} // namespace Vorn::Gameplay::Missions
