#pragma once
// The objects a ban tears down along with the backend manager. They belong to later layers (game-server
// connector, missions, voice chat, menu, network-status widget), so each joins its slot when created and
// leaves it when destroyed; the tear-down destroys them in slot order. Main thread only.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstddef>

namespace Vorn::Networking {

class OnlineTeardown {
public:
    enum class Slot : std::size_t {
        GameServerConnector,
        MissionManager,
        VoiceChatManager,
        MenuManager,
        NetworkStatusWidget,
        Count,
    };

    OnlineTeardown() = delete;

    static void Join(Slot slot, Engine::GameObject* object);
    /// Empties the slot when it still holds this object.
    static void Leave(Slot slot, const Engine::GameObject* object);
    /// Destroys every joined object in slot order and empties the slots.
    static void DestroyAll();

private:
    static std::array<Engine::Ref<Engine::GameObject>, static_cast<std::size_t>(Slot::Count)>& Slots();
};

} // namespace Vorn::Networking
