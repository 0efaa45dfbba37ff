#pragma once
// The frame rate of this process: the current one, the average over a ring of recent samples, and a
// minimum and maximum that reset a while after they were last set.

#include "engine/core/Behaviour.h"

#include <vector>

namespace Vorn::Networking {

class FPSTracker : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Networking.FPSTracker")
public:
    int m_averageSamples = 64;
    int m_timeToResetMinMaxFps = 2;

    float CurrentFPS() const { return m_currentFps; }
    float AverageFPS() const { return m_avgFps; }
    float MinFPS() const { return m_minFps; }
    float MaxFPS() const { return m_maxFps; }

    /// A new zeroed ring of the next power of two of samples at least m_averageSamples.
    void Init();
    /// One frame of `dt` seconds; a zero frame time gives no rate and is skipped.
    void Sample(float dt);

protected:
    void Awake() override { Init(); }
    void Update() override;

private:
    float m_currentFps = 0.0f;
    float m_avgFps = 0.0f;
    float m_minFps = 0.0f;
    float m_maxFps = 0.0f;
    std::vector<float> samples_;
    std::size_t position_ = 0;
    std::size_t m_indexMask = 0;
    float minTimer_ = 0.0f;
    float maxTimer_ = 0.0f;
};

} // namespace Vorn::Networking
