#pragma once
// The game's query supervisor, one per process. Unlike the framework's default it never fails a query for
// not having been sent, counts time-outs only while signed in (the log-in's own time-out also while
// signing in), and after every sign-in sends again what a lost connection left behind: queries never
// sent, and queries sent before the loss while the backend still keeps their answer for a resend.
// Older ones fail with 408 instead: their effect may be lost or already replaced by the sign-in's data.

#include "lumio/messaging/NetworkQueryOperator.h"
#include "lumio/messaging/QueryResponsePublisher.h"
#include "online/LumioAuth.h"
#include "online/containers/DataContainer.h"

#include <vector>

namespace Vorn::Networking {

class LumioManager;

class LumioClientNetworkQueryOperator : public Lumio::Messaging::NetworkQueryOperator {
public:
    using AuthState = LumioAuth::AuthState;

    /// Seconds between time-out sweeps (the single-precision 0.2, widened).
    static constexpr double TimeoutCheckInterval = static_cast<double>(0.2f);
    /// How long after its send the backend still answers a resent query with its stored answer (the
    /// stand-in backend's replay window).
    static constexpr double ReplayWindowSeconds = 5 * 60;

    using Lumio::Messaging::NetworkQueryOperator::SetUp;
    /// Starts watching the manager's sign-in state (called at once with the current one).
    void SetUp(LumioManager* manager);
    void Destroy(LumioManager* manager);
    /// The same on a bare state container, for a client without a manager.
    void Watch(DataContainer<AuthState>* state);
    void Unwatch(DataContainer<AuthState>* state);

    void Update() override;
    void OnAuthStateChanged(const AuthState& state);

private:
    double Now() const;
    void CheckTimeouts(Lumio::Messaging::QueryResponsePublisher& publisher, double now);
    std::vector<Lumio::Messaging::QueryResponsePublisher*> LogInPublishers() const;
    void DropLogIns();
    void ResendLeftovers();

    DataContainer<AuthState>* state_ = nullptr;
    Engine::Action<const AuthState&> listener_;
    double nextTimeoutCheck = 0;
    double lastDisconnectedTime = 0;
};

} // namespace Vorn::Networking
