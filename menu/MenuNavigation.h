#pragma once
// The menu scene's hub: the arena (home) screen, the processing overlay with its time-out, the loading
// window until the menu is ready, the menu music, and the back key's quit question on the home screen.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/GraphicRaycaster.h"
#include "foundation/core/MonoSingleton.h"
#include "ui/UIElement.h"
#include "ui/localization/LocalizedKey.h"
#include "ui/sound/SoundClipAction.h"

#include <cstdint>

namespace Vorn::Game::Menu {

class MenuNavigation : public SharedUtility::MonoSingleton<MenuNavigation> {
    ENGINE_TYPE("Vorn.Game.Menu.MenuNavigation")
public:
    /// The task id of the processing time-out: adding it again replaces the pending one.
    static constexpr std::int32_t ProcessingTaskID = 482426872;
    static const UI::LocalizedKey& AreYouSureWannaExit();

    /// UI input of the menu canvas; off until the menu is ready.
    Engine::Ref<Engine::UI::GraphicRaycaster> raycaster;
    Engine::Ref<UI::UIElement> arenaUI;
    Engine::Ref<UI::UIElement> processingUI;
    UI::SoundClipAction menuMusic;

    MenuNavigation() = default;

    /// Shows the overlay; after the time-out, while it still shows, the home screen and the callback (or a
    /// "Time Out" popup when none is given).
    void ShowProcessing(float processingTimeOut, Engine::Action<> timeoutCallback = {});
    /// Cancels the time-out and shows the home screen.
    void ShowMainMenu();

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine StartRoutine();
    void OnProcessingTimeout(const Engine::Action<>& timeoutCallback);
    void SetRaycaster(bool enabled);

    bool arenaVisible_ = false;
    float arenaChangedAt_ = 0.0f;
};

} // namespace Vorn::Game::Menu
