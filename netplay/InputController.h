#pragma once
// On the authority: one controller id bound to at most one player record, holding that player's latest
// input. Owned by ServerInputManager.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "netplay/IPlayerData.h"
#include "netplay/InputMessage.h"

#include <cstdint>

namespace Vorn::Networking {

class InputController {
public:
    explicit InputController(std::uint8_t controllerId) : ControllerId(controllerId) {}

    /// Binds a different player: its controller id becomes this one and the input is emptied.
    void Assign(IPlayerData* player);
    /// Clears the player's id when it still names this controller, then unbinds and empties the input.
    void Unassign();
    /// Copies the message (a pooled one is reused after its handler) and stamps the game time.
    void Store(const InputMessage& message);

    /// The bound player while it lives, else null.
    IPlayerData* Player() const;

    const std::uint8_t ControllerId;
    float Timestamp = 0.0f;
    InputMessage Message;
    /// Exempt from the silence reset (bots).
    bool skipReset = false;

private:
    IPlayerData* player_ = nullptr;
    /// Set when the player is an engine object, so its destruction is seen.
    Engine::Ref<Engine::Object> playerLife_;
    bool playerIsObject_ = false;
};

} // namespace Vorn::Networking
