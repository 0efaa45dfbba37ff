#pragma once
// The parameters of "match_finished": how the local player's match went, from the received result, the
// live match records and the analytics tracker's figures. Nothing for practice and the tutorial match,
// or when the local record, the mode manager or one of the two teams is missing. Main thread.

#include "foundation/core/GameEventTypes.h"
#include "telemetry/analytics/BodyValue.h"

#include <optional>

namespace Vorn::Analytics {

class MatchFinishedEvent {
public:
    static constexpr const char* Name = "match_finished";

    MatchFinishedEvent() = delete;

    static std::optional<BodyKeyValues> Build(const Gameplay::MatchResultMessage& message);
};

} // namespace Vorn::Analytics
