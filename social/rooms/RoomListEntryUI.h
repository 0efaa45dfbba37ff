#pragma once
// One row of the room browser: the room's flag, code, mode and arena pictures, players over spots and
// voice chat, with a join button. One join from the list at a time. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "models/RoomModel.h"
#include "ui/UIButton.h"
#include "ui/localization/LocalizedText.h"

#include <memory>
#include <optional>

namespace Vorn::Game::Social {

class RoomListUI;

class RoomListEntryUI : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Social.RoomListEntryUI")
public:
    /// A join from the list is under way this long at most.
    static constexpr float JoinLockSeconds = 25.0f;
    static constexpr const char* RoomIsFullKey = "#room_is_full";

    Engine::Ref<RoomListUI> roomListUI;
    Engine::Ref<Engine::UI::Image> altColor;
    Engine::Ref<Engine::UI::Image> flagImage;
    Engine::Ref<Engine::UI::Image> modeImage;
    Engine::Ref<Engine::UI::Image> sceneImage;
    Engine::Ref<Engine::UI::Image> voiceChatImage;
    Engine::Ref<UI::LocalizedText> codeText;
    Engine::Ref<UI::LocalizedText> playerCountText;
    Engine::Ref<UI::UIButton> joinButon;
    std::shared_ptr<Engine::Sprite> voiceChatOff;
    std::shared_ptr<Engine::Sprite> voiceChatOn;
    Engine::Color oddColor = Engine::Color::white;
    Engine::Color evenColor = Engine::Color::white;

    /// No join from the list starts before this frame-clock time.
    static inline float lockJoinUntilTime = 0.0f;

    RoomListEntryUI() = default;
    RoomListEntryUI& operator=(const RoomListEntryUI& other);

    const std::optional<Lumio::Shared::Models::RoomModel>& Room() const { return room_; }
    void Visualize(const std::optional<Lumio::Shared::Models::RoomModel>& room);
    void Clear();
    void UpdateAltColor();
    void OnJoinClicked();
    /// Spots held by players: users and "i." placeholders.
    static int CountNonMutable(const Lumio::Shared::Models::RoomModel& room);
    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<Lumio::Shared::Models::RoomModel> room_;
};

} // namespace Vorn::Game::Social
