#include "foundation/storage/OtherSettings.h"

#include "engine/render/Screen.h"

namespace Vorn::Game {

void OtherSettings::SetScreenSleepTimeout(std::int32_t seconds) {
    m_ScreenSleepTimeout = seconds;
    Engine::Screen::SetSleepTimeout(seconds);
}

void OtherSettings::OnInitialize() {
    SharedUtility::ModuleBase<GameSettings>::OnInitialize();
    SetScreenSleepTimeout(m_ScreenSleepTimeout);
}

} // namespace Vorn::Game
