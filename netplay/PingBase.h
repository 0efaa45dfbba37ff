#pragma once
// One region's measurement: takes samples over the region's endpoints until enough answered or every
// endpoint timed out on each allowed round, then reports the result. Driven once a frame by its manager.

#include "engine/core/Event.h"
#include "foundation/core/ModuleBase.h"
#include "models/PingSetting.h"
#include "netplay/PingResult.h"

#include <string>

namespace Vorn::Networking {

class PingRegionManager;

class PingBase : public SharedUtility::ModuleBase<PingRegionManager> {
public:
    using PingSetting = Lumio::Shared::Models::PingSetting;
    using PingMethod = Lumio::Shared::Models::PingMethod;

    explicit PingBase(PingSetting settings, PingMethod method);

    Engine::Event<const PingResult&> OnCompleted;
    bool IsStarted = false;
    PingSetting Settings;
    PingResult Result;
    int endpointIndex = 0;
    int attemptsLeft = 0;
    int skipSamples = 0;

    void Destroy() override;
    virtual PingMethod Method() const { return method_; }
    bool InLoop() const;
    bool IsUsable() const { return usable_; }
    virtual void Start();
    virtual void Stop();
    /// One step of the frame routine; completes the measurement once it leaves the loop.
    void Tick();

    void OnPingSucsess(double seconds);
    void OnPingSucsess(int milliseconds);
    void OnPingTimeOut();
    void OnPingCompleted();

protected:
    const std::string& CurrentEndpoint() const;
    /// Advances the sample in flight, starting one when none is.
    virtual void Ping() = 0;
    /// Drops the sample in flight.
    virtual void CancelPing() {}

private:
    PingMethod method_;
    bool usable_ = true;
};

} // namespace Vorn::Networking
