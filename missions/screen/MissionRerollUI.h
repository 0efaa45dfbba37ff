#pragma once
// The reroll window: replaces one open mission by a newly drawn one, paid with a free reroll, gems or a
// rewarded advert within the daily allowances. The drawn mission replaces the old one when the window
// hides (or the screen goes); several rerolls in one opening apply only the last. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/core/MonoModuleBase.h"
#include "lumio/schema/MissionRecords.h"
#include "menu/UIPurchaseButton.h"
#include "missions/screen/MissionVisualizer.h"
#include "missions/screen/RerollAllowance.h"
#include "progression/store/UIWatchAdButton.h"
#include "ui/UIButton.h"
#include "ui/UIElementBase.h"
#include "ui/sound/SoundClipAction.h"

#include <optional>
#include <string>

namespace Vorn::Gameplay::Missions {

class MissionsUI;

class MissionRerollUI : public SharedUtility::MonoModuleBase<MissionsUI> {
    ENGINE_TYPE("Vorn.Gameplay.Missions.MissionRerollUI")
public:
    static constexpr const char* FreePayment = "FREE";

    Engine::Ref<UI::UIElementBase> uiElement;
    Engine::Ref<UI::LocalizedTextMesh> rerollsText;
    Engine::Ref<MissionVisualizer> fromMission;
    Engine::Ref<MissionVisualizer> toMission;
    Engine::Ref<Engine::TweenAnimation> rerollAnimation;
    Engine::Ref<Game::Menu::UIPurchaseButton> gemsButton;
    Engine::Ref<Game::Menu::UIWatchAdButton> adButton;
    Engine::Ref<UI::UIButton> freeButton;
    UI::SoundClipAction rerollSFX;
    UI::SoundClipAction rerollFinishedSFX;

    MissionRerollUI() = default;
    MissionRerollUI& operator=(const MissionRerollUI& other);

    /// Opens the window for a card of the list.
    void Visualize(MissionVisualizer* card);
    void UpdateButtons();
    void FreeReroll();
    void GemsReroll();
    void AdReroll();
    /// One paid reroll counted, then the draw.
    void Reroll();
    /// The window hid: the drawn mission takes the rerolled one's place.
    void OnHide();
    /// Puts the drawn mission in place, if any; also run when the screen goes with the window open.
    void ApplyResult();

    const std::optional<Lumio::Custom::Mission>& RerollResult() const { return rerollResult; }
    bool IsRolling() const { return rolling_; }

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    Engine::Routine RerollRoutine();
    void StartReroll();
    void PaidReroll(const std::string& currency, std::int32_t amount);
    void RaiseReroll(const std::string& payment) const;
    void SetInput(bool enabled);

    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    /// The mission being rerolled (copied at opening) and the mission drawn last, not yet applied.
    std::optional<Lumio::Custom::Mission> current;
    std::optional<Lumio::Custom::Mission> rerollResult;
    bool initialised_ = false;
    bool rolling_ = false;
};

} // namespace Vorn::Gameplay::Missions
