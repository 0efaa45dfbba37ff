#pragma once
// One mode toggle of the mode selection: on = selected, not interactable = locked by trophy-road
// progress, with the unlock requirement shown while locked. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIMaterialSwapper.h"
#include "ui/UIToggle.h"
#include "ui/localization/LocalizedText.h"

#include <string>
#include <vector>

namespace Vorn::Game::Social {

class SelectGameModeVisualizer : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Social.SelectGameModeVisualizer")
public:
    static constexpr const char* UnlockAt = "Unlock at";

    std::string gameModeId;
    Engine::Ref<UI::UIToggle> toggle;
    Engine::Ref<UI::LocalizedText> requiredTrophies;
    /// Optional: material 0 while locked, none while unlocked.
    Engine::Ref<UI::UIMaterialSwapper> materialSwapper;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> enableOnLocked;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> disableOnLocked;

    SelectGameModeVisualizer() = default;
    SelectGameModeVisualizer& operator=(const SelectGameModeVisualizer& other);

    /// Registers the toggle in its group and follows its interactable flag with the material.
    void Init();
    bool IsSelected() const { return toggle && toggle->IsOn(); }
    /// Through the toggle's group.
    void SetSelected(bool selected);
    bool IsDisabled() const { return toggle && !toggle->Interactable(); }
    /// Locked: switched off, not interactable, the locked objects shown.
    void SetDisabled(bool disabled);
    /// "Unlock at" and the trophy count while locked; no text below 1.
    void SetMinRequiredTrophies(int minTrophies);

    static const Engine::FieldTable& DesignerFields();

private:
    void OnInteractable();
    void OnUninteractable();

    bool inited_ = false;
};

} // namespace Vorn::Game::Social
