#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/GameSettings.h"
#include "foundation/storage/Haptics.h"
#include "foundation/storage/tests/StorageFixture.h"

namespace Vorn::Game {
namespace {

using Engine::PlayerPrefs;

class GameSettingsTest : public SharedUtility::Testing::StorageTest {};

TEST_F(GameSettingsTest, MixerValuesReachOnlyMixersThatExposeThemAndSaveWhenAsked) {
    SoundSettings sound;
    auto music = Engine::AudioMixer::Create("music", {{"MusicVol", 0.0F}, {"Master", 0.0F}});
    auto sfx = Engine::AudioMixer::Create("sfx", {{"MusicVol", 0.0F}});
    sound.mixerSettings = {{music, "Master", {"MusicVol"}}, {sfx, "Master", {}}};
    sound.SetFloat("MusicVol", -10.0F, false);
    float value = 0.0F;
    ASSERT_TRUE(music->GetFloat("MusicVol", value));
    EXPECT_EQ(value, -10.0F);
    ASSERT_TRUE(sfx->GetFloat("MusicVol", value));
    EXPECT_EQ(value, 0.0F); // not listed for this mixer
    EXPECT_FALSE(PlayerPrefs::HasKey("MusicVol"));
    EXPECT_EQ(sound.LoadFromDisk("MusicVol", -3.0F), -3.0F);
    sound.SetFloat("MusicVol", -20.0F);
    EXPECT_EQ(sound.LoadFromDisk("MusicVol", -3.0F), -20.0F);
    sound.ClearFloat("MusicVol");
    EXPECT_FALSE(PlayerPrefs::HasKey("MusicVol"));
    ASSERT_TRUE(music->GetFloat("MusicVol", value));
    EXPECT_EQ(value, 0.0F);
}

TEST_F(GameSettingsTest, StartSetsUpTheModulesAndHapticsAndPauseSaves) {
    auto haptics = std::make_shared<HeadlessHaptics>();
    Haptics::Install(haptics);
    auto* settings = Engine::GameObject::Create("settings")->AddComponent<GameSettings>();
    settings->m_other.m_ScreenSleepTimeout = -1;
    Engine::Application::Step(0.02F);
    EXPECT_TRUE(haptics->initialized);
    EXPECT_EQ(haptics->fallback, HapticPattern::HeavyImpact);
    EXPECT_EQ(Engine::Screen::sleepTimeout(), -1);
    EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
    PlayerPrefs::SetInt("k", 1);
    Engine::Application::SetPaused(true);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
    Haptics::Install(nullptr);
}

TEST_F(GameSettingsTest, TheResolutionFollowsTitleUpdatesAndSceneLoads) {
    GraphicsSettings::Model title;
    bool received = false;
    GraphicsSettings::Source() = [&] { return received ? &title : nullptr; };
    Engine::Event<std::string> sceneLoading;
    GraphicsSettings::SceneLoading() = &sceneLoading;
    Engine::Screen::SetResolution(2400, 1080, Engine::Screen::fullScreenMode());
    auto* settings = Engine::GameObject::Create("settings")->AddComponent<GameSettings>();
    {
        Engine::Testing::LogCapture log;
        Engine::Application::Step(0.02F); // set up before the title data: nothing applied
    }
    EXPECT_EQ(Engine::Screen::width(), 2400);
    received = true;
    GraphicsSettings::TitleUpdated().Invoke();
    EXPECT_EQ(Engine::Screen::width(), 1440);
    sceneLoading.Invoke("MainMenu");
    EXPECT_EQ(Engine::Screen::width(), 2400);
    Engine::Object::DestroyImmediate(settings->gameObject());
    EXPECT_TRUE(sceneLoading.IsEmpty());
    EXPECT_TRUE(GraphicsSettings::TitleUpdated().IsEmpty());
    GraphicsSettings::SceneLoading() = nullptr;
    GraphicsSettings::Source() = nullptr;
}

} // namespace
} // namespace Vorn::Game
