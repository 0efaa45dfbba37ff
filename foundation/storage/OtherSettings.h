#pragma once
// The screen sleep time-out: -2 leaves it to the system, -1 keeps the screen on, a positive value is
// seconds. Set on the engine at initialisation and on every write.

#include "foundation/core/ModuleBase.h"

#include <cstdint>

namespace Vorn::Game {

class GameSettings;

class OtherSettings : public SharedUtility::ModuleBase<GameSettings> {
public:
    std::int32_t ScreenSleepTimeout() const { return m_ScreenSleepTimeout; }
    void SetScreenSleepTimeout(std::int32_t seconds);

    /// Designer-set on the settings component.
    std::int32_t m_ScreenSleepTimeout = -2;

protected:
    void OnInitialize() override;
};

} // namespace Vorn::Game
