#pragma once
// The ball's recent history: the last 50 kicks, passes and goals, newest at the back. Goal credit and the
// event announcements read it. Main thread.

#include "engine/core/ClassEvent.h"
#include "match/modes/football/FootballEventRecords.h"
#include "netplay/CircularBuffer.h"

#include <optional>

namespace Vorn::Gameplay {

class BallController;

class BallControllerEvents {
public:
    static constexpr int Capacity = 50;

    static inline Engine::ClassEvent<BallController*, const IFootballEventRecord&> OnEvent;

    /// A history of historyLength records (at least one).
    explicit BallControllerEvents(BallController* owner = nullptr, int historyLength = Capacity)
        : owner_(owner), records_(historyLength) {}

    /// Stamps the record with the current game time, keeps it and announces it.
    void Add(IFootballEventRecord record);
    /// The newest record within maxElapsedTime whose type shares a bit with typeMask.
    std::optional<IFootballEventRecord> GetLastEvent(FootballEventType typeMask, float maxElapsedTime) const;
    int Count() const { return records_.Size(); }

private:
    BallController* owner_;
    Networking::CircularBuffer<IFootballEventRecord> records_;
};

} // namespace Vorn::Gameplay
