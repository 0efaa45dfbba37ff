#pragma once
// The dedicated server's orchestration state for the whole process: allocation, the assigned mode,
// scene, room, tickets and users, and the orchestrator's record of this server, as tracked values that
// the match host and the backend manager read and listen to. Only the orchestration provider writes
// them. Without a provider the component removes itself as soon as it is created and the values keep
// their defaults. Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/core/MonoDontDestroySingleton.h"
#include "lumio/schema/GameServerMessages.h"
#include "models/RoomModel.h"
#include "netplay/IOrchestrationProvider.h"

#include <concepts>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Networking {

class ClusterManager : public SharedUtility::MonoDontDestroySingleton<ClusterManager> {
    ENGINE_TYPE("Vorn.Networking.ClusterManager")
public:
    template <class T>
    class TrackableValueX {
    public:
        T Value{};
        /// The new value, then the old one.
        Engine::Event<T, T> OnUpdated;
        /// Game time of the last update.
        float updateTime = 0.0f;

        TrackableValueX() = default;
        explicit TrackableValueX(T initial) : Value(std::move(initial)) {}
        virtual ~TrackableValueX() = default;

        bool HasValue() const { return !Equal(Value, T{}); }
        float ElapsedSinceLastUpdate() const { return Engine::Time::time() - updateTime; }

        virtual void UpdateValue(T newValue) {
            updateTime = Engine::Time::time();
            T old = std::exchange(Value, std::move(newValue));
            OnUpdated.Invoke(Value, old);
        }

        /// False, and nothing raised, when the value is already held.
        virtual bool TryUpdateValue(T newValue) {
            if (Equal(newValue, Value)) {
                return false;
            }
            UpdateValue(std::move(newValue));
            return true;
        }

        void RaiseOnUpdatedEvent(const T& oldValue) { OnUpdated.Invoke(Value, oldValue); }

    private:
        // Records without an equality (the room) count as changed unless both are absent.
        static bool Equal(const T& a, const T& b) {
            if constexpr (std::equality_comparable<T>) {
                return a == b;
            } else if constexpr (requires { a.has_value(); }) {
                return !a.has_value() && !b.has_value();
            } else {
                return false;
            }
        }
    };

    TrackableValueX<std::optional<GameServerRecord>> GameServer;
    TrackableValueX<Lumio::Shared::Queries::AllocationState> AllocationState{
        Lumio::Shared::Queries::AllocationState::Scheduled};
    TrackableValueX<std::string> AssignedMode;
    TrackableValueX<std::string> AssignedScene;
    TrackableValueX<std::optional<Lumio::Shared::Models::RoomModel>> AssignedRoom;
    TrackableValueX<std::vector<std::string>> AssignedTickets;
    TrackableValueX<std::vector<std::string>> AssignedUsers;

    /// Tells the provider the server can take a match.
    void SetReady();
    /// Tells the provider the server is stopping.
    void Shutdown();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    IOrchestrationProvider* provider_ = nullptr;
};

} // namespace Vorn::Networking
