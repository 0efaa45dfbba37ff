#pragma once
// The room screen's header: the room's mode and arena pictures and the mode's name. A sub-module of the
// room screen. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "foundation/core/MonoModuleBase.h"
#include "match/GameplaySettings.h"
#include "online/LumioRooms.h"
#include "ui/localization/LocalizedText.h"

namespace Vorn::Game::Social {

class RoomUI;

class RoomVisualizerUI : public SharedUtility::MonoModuleBase<RoomUI> {
    ENGINE_TYPE("Vorn.Game.Social.RoomVisualizerUI")
public:
    Engine::Ref<Engine::UI::Image> modeImage;
    Engine::Ref<Engine::UI::Image> sceneImage;
    Engine::Ref<UI::LocalizedText> modeText;
    Engine::Ref<Gameplay::GameplaySettings> gameplaySettings;

    RoomVisualizerUI() = default;
    RoomVisualizerUI& operator=(const RoomVisualizerUI& other);

    void Visualize(const Networking::LumioRooms::RoomPtr& room);

    void Destroy() override;
    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;

private:
    bool bound_ = false;
};

} // namespace Vorn::Game::Social
