/*
 * Keeps the header's two pictures and the mode's name in step with the room held by the online
 * manager. Setting up subscribes Visualize to the room container, and each change redraws
 * everything from the room it is given. Destroy takes the subscription back.
 */
#include "social/rooms/RoomVisualizerUI.h"

#include "menu/SpriteProvider.h"
#include "online/LumioManager.h"
#include "social/rooms/RoomUI.h"

#include <string>

namespace Vorn::Game::Social {

using Networking::LumioManager;
using Networking::LumioRooms;

namespace {

// Gives null when there is no provider or the room names no id, and the callers pass that on to
// clear the picture.
std::shared_ptr<Engine::Sprite> SpriteOf(const std::optional<std::string>& id) {
    Menu::SpriteProvider* provider = Menu::SpriteProvider::Inst();
    return provider != nullptr && id ? provider->GetSprite(*id) : nullptr;
}

} // namespace

RoomVisualizerUI& RoomVisualizerUI::operator=(const RoomVisualizerUI& other) {
    MonoModuleBase::operator=(other);
    modeImage = other.modeImage;
    sceneImage = other.sceneImage;
    modeText = other.modeText;
    gameplaySettings = other.gameplaySettings;
    return *this;
}

const Engine::FieldTable& RoomVisualizerUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("modeImage", &RoomVisualizerUI::modeImage)
                                  .Field("sceneImage", &RoomVisualizerUI::sceneImage)
                                  .Field("modeText", &RoomVisualizerUI::modeText)
                                  .Field("gameplaySettings", &RoomVisualizerUI::gameplaySettings);
    return table;
}

void RoomVisualizerUI::OnInitialize() {
    if (LumioManager* manager = LumioManager::Inst()) {
        manager->Rooms.Room.AddListener(
            Engine::Action<const LumioRooms::RoomPtr&>::Bind<&RoomVisualizerUI::Visualize>(this),
            Networking::ShouldRaise::IfNonDefaultValue);
        // Remembers that a listener was really added, so Destroy has nothing to remove if no
        // manager existed at set-up.
        bound_ = true;
    }
}

void RoomVisualizerUI::Destroy() {
    // Asks whether the manager still exists before using it, since it may be gone by the time the
    // screen is torn down.
    if (bound_ && LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->Rooms.Room.RemoveListener(
            Engine::Action<const LumioRooms::RoomPtr&>::Bind<&RoomVisualizerUI::Visualize>(this));
    }
    bound_ = false;
}

void RoomVisualizerUI::Visualize(const LumioRooms::RoomPtr& room) {
    if (modeImage) {
        modeImage->SetSprite(room ? SpriteOf(room->mode) : nullptr);
    }
    if (sceneImage) {
        sceneImage->SetSprite(room ? SpriteOf(room->scene) : nullptr);
    }
    if (!modeText) {
        return;
    }
    if (room && room->mode && gameplaySettings) {
        for (const Gameplay::GameMode& mode : gameplaySettings->allModes) {
            if (mode.Settings().Id() == *room->mode) {
                modeText->SetKey(mode.Settings().modeName);
                // Returns at the first match. A null room, a room without a mode, an unset
                // catalogue or an unknown id falls through to the last line, which blanks the
                // previous room's name.
                return;
            }
        }
    }
    modeText->SetTextValue(std::string());
}

} // namespace Vorn::Game::Social
