#pragma once
// Where in the frame the server or a client processes what it received.

#include "engine/core/PlayerLoop.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace Netcode {

enum class ProcessOrder : std::int32_t {
    None = 0, ///< inside the library's own update, late in the frame, before sending
    BeforeUpdate = 1,
    OnUpdate = 2,
    AfterUpdate = 3,
    BeforeFixedUpdate = 4,
    OnFixedUpdate = 5,
    AfterFixedUpdate = 6,
    BeforeLateUpdate = 7,
    OnLateUpdate = 8,
};

/// The kernel's point and order for a process order; nothing for None. The "On" points run right after
/// the engine's own hooks of that phase, which is the nearest point the kernel offers.
inline std::optional<std::pair<Engine::LoopPoint, int>> LoopPointOf(ProcessOrder order) {
    using Engine::LoopPoint;
    switch (order) {
    case ProcessOrder::BeforeUpdate:
        return std::pair{LoopPoint::BeforeUpdate, -1000};
    case ProcessOrder::OnUpdate:
        return std::pair{LoopPoint::AfterUpdate, -1000};
    case ProcessOrder::AfterUpdate:
        return std::pair{LoopPoint::AfterUpdate, 1000};
    case ProcessOrder::BeforeFixedUpdate:
        return std::pair{LoopPoint::BeforeFixedUpdate, -1000};
    case ProcessOrder::OnFixedUpdate:
        return std::pair{LoopPoint::AfterFixedUpdate, -1000};
    case ProcessOrder::AfterFixedUpdate:
        return std::pair{LoopPoint::AfterFixedUpdate, 1000};
    case ProcessOrder::BeforeLateUpdate:
        return std::pair{LoopPoint::BeforeLateUpdate, -1000};
    case ProcessOrder::OnLateUpdate:
        return std::pair{LoopPoint::AfterLateUpdate, -1000};
    case ProcessOrder::None:
        break;
    }
    return std::nullopt;
}

/// The library's own update (state sends, then the flush) runs here, after the game's late update.
inline constexpr Engine::LoopPoint UpdatePoint = Engine::LoopPoint::AfterLateUpdate;
inline constexpr int ServerUpdateOrder = 1000;
inline constexpr int ClientUpdateOrder = 1001;

} // namespace Netcode
