#pragma once
// The menu's entry to the 3D wheelspin: opens the scene when its page shows and closes it when the page
// hides, shows the entry buttons while the player's wheel and the title's wheelspin settings are both
// enabled, and raises the wheelspin badge for a wheel the player has not looked at yet. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/SceneListeners.h"
#include "foundation/storage/PersistentLong.h"
#include "progression/store/ThumbnailVisualizer.h"
#include "ui/UIButton.h"
#include "ui/UIElementBase.h"

#include <vector>

namespace Vorn::Game::Menu {

class Wheelspin3DTrigger : public Engine::Behaviour,
                           public Components::ISceneStartListener,
                           public Components::ISceneDestroyListener {
    ENGINE_TYPE("Vorn.Game.Menu.Wheelspin3DTrigger")
public:
    Engine::Ref<UI::UIElementBase> uiElement;
    std::vector<Engine::Ref<UI::UIButton>> uiButtons;
    bool spawnThumbnail = false;
    Engine::Ref<ThumbnailVisualizer> wheelspinThumbnail;
    Engine::Ref<ThumbnailVisualizer> thumbnail;

    /// The `utcValidUntil` of the wheel the player last looked at.
    static SharedUtility::PersistentLong LastWheelspinNotification();

    Wheelspin3DTrigger() = default;
    Wheelspin3DTrigger& operator=(const Wheelspin3DTrigger& other);

    void OnSceneStart() override;
    void OnSceneDestroy() override;
    void OnPageShown();
    void OnPageHidden();
    void OnVisibilityChanged(bool visible);
    void OnDataChanged();

    static const Engine::FieldTable& DesignerFields();

private:
    bool started_ = false;
};

} // namespace Vorn::Game::Menu
