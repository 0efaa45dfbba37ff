#include "foundation/storage/GameSettings.h"

#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/Haptics.h"

namespace Vorn::Game {

std::shared_ptr<IProfanityFilter>& GameSettings::BadWordFilter() {
    static std::shared_ptr<IProfanityFilter> filter = std::make_shared<WordListProfanityFilter>();
    return filter;
}

void GameSettings::Start() {
    m_graphics.SetUp(this);
    m_sound.SetUp(this);
    m_other.SetUp(this);
    Haptics::Current().Initialize();
    Haptics::Current().SetFallbackPattern(HapticPattern::HeavyImpact);
}

void GameSettings::OnApplicationPause(bool paused) {
    if (paused) {
        Engine::PlayerPrefs::Save();
    }
}

void GameSettings::OnApplicationFocus(bool focused) {
    if (!focused) {
        Engine::PlayerPrefs::Save();
    }
}

void GameSettings::OnApplicationQuit() {
    Engine::PlayerPrefs::Save();
}

void GameSettings::OnDestroy() {
    SharedUtility::MonoSingleton<GameSettings>::OnDestroy();
    m_graphics.Destroy();
    m_sound.Destroy();
    m_other.Destroy();
}

} // namespace Vorn::Game
