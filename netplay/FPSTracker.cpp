#include "netplay/FPSTracker.h"

#include "engine/core/Time.h"

#include <numeric>

namespace Vorn::Networking {

void FPSTracker::Init() {
    std::size_t capacity = 1;
    while (capacity < static_cast<std::size_t>(m_averageSamples > 1 ? m_averageSamples : 1)) {
        capacity <<= 1;
    }
    samples_.assign(capacity, 0.0f);
    position_ = 0;
    m_indexMask = capacity - 1;
}

void FPSTracker::Update() {
    Sample(Engine::Time::unscaledDeltaTime());
}

void FPSTracker::Sample(float dt) {
    if (!(dt > 0.0f)) {
        return;
    }
    m_currentFps = 1.0f / dt;
    minTimer_ += dt;
    maxTimer_ += dt;
    samples_[position_] = m_currentFps;
    position_ = (position_ + 1) & m_indexMask;
    m_avgFps = std::accumulate(samples_.begin(), samples_.end(), 0.0f) / static_cast<float>(samples_.size());

    if (m_timeToResetMinMaxFps >= 1) {
        const auto limit = static_cast<float>(m_timeToResetMinMaxFps);
        if (minTimer_ > limit) {
            m_minFps = 0.0f;
            minTimer_ = 0.0f;
        }
        if (maxTimer_ > limit) {
            m_maxFps = 0.0f;
            maxTimer_ = 0.0f;
        }
    }
    if (m_currentFps < m_minFps || m_minFps <= 0.0f) {
        m_minFps = m_currentFps;
        minTimer_ = 0.0f;
    }
    if (m_currentFps > m_maxFps || m_maxFps <= 0.0f) {
        m_maxFps = m_currentFps;
        maxTimer_ = 0.0f;
    }
}

} // namespace Vorn::Networking
