#pragma once
// The device settings component: owns the graphics, sound and other modules, saves the key-value store
// when the app pauses, loses focus or quits, initialises haptics and holds the profanity filter.

#include "foundation/core/MonoSingleton.h"
#include "foundation/storage/GraphicsSettings.h"
#include "foundation/storage/OtherSettings.h"
#include "foundation/storage/ProfanityFilter.h"
#include "foundation/storage/SoundSettings.h"

#include <memory>

namespace Vorn::Game {

class GameSettings : public SharedUtility::MonoSingleton<GameSettings> {
    ENGINE_TYPE("Vorn.Game.GameSettings")
public:
    GraphicsSettings& Graphics() { return m_graphics; }
    SoundSettings& Sound() { return m_sound; }
    OtherSettings& Other() { return m_other; }

    /// The filter of display names and chat: our word list, empty until set (tests put in their own filter).
    static std::shared_ptr<IProfanityFilter>& BadWordFilter();

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

protected:
    void Start() override;
    void OnDestroy() override;

public:
    GraphicsSettings m_graphics;
    SoundSettings m_sound;
    OtherSettings m_other;
};

} // namespace Vorn::Game
