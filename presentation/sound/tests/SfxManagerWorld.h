#pragma once
// The brawl over loopback with the arena's match sound manager and the authored sound manager of the
// sound layer: readers of what the pooled sources play and a clock for the match time left.

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioLog.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "presentation/sound/GameplaySfxManager.h"
#include "presentation/sound/tests/SoundMatchWorld.h"
#include "ui/UITypes.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/SoundTypesRegistration.h"

#include <string>
#include <vector>

namespace Vorn::Gameplay::Testing {

class SfxManagerWorld : public SoundMatchWorld {
protected:
    /// The brawl started, with the sound layer's manager in the arena.
    void StartWithSounds() {
        StartBrawl();
        UI::RegisterUITypes();
        UI::RegisterSoundTypes();
        const auto* authored = Engine::Resources::Load<Engine::GameObject>("Prefabs/Sounds/SoundManager");
        ASSERT_NE(authored, nullptr);
        sounds = Engine::Instantiate(authored)->GetComponent<UI::SoundManager>();
        sfx = Sound::GameplaySfxManager::Inst();
        ASSERT_NE(sfx, nullptr);
        Engine::NullAudioLog::Clear();
    }

    /// Sources of every pool now playing a clip of this name.
    std::vector<Engine::AudioSource*> Playing(const std::string& clip) const {
        std::vector<Engine::AudioSource*> found;
        for (auto& pool : sounds->poolList) {
            for (auto& source : pool.Sources) {
                Engine::AudioSource* audio = source ? source->Source() : nullptr;
                if (audio != nullptr && audio->isPlaying() && audio->clip() != nullptr &&
                    audio->clip()->name() == clip) {
                    found.push_back(audio);
                }
            }
        }
        return found;
    }

    /// Journal lines "play <clip> ..." since the last clear.
    static int Plays(const std::string& clip) {
        int n = 0;
        for (const auto& line : Engine::NullAudioLog::Events()) {
            n += line.rfind("play " + clip + " ", 0) == 0 ? 1 : 0;
        }
        return n;
    }

    void StepFor(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += Frame) {
            Step();
        }
    }

    /// Moves the match's end so that `seconds` of it are left.
    void SetTimeLeft(double seconds) { manager->MatchMaxDuration += seconds - manager->MatchTimeLeft(); }

    /// The main camera placed `metres` from the hero's breast along x.
    void CameraAt(Character::Hero& hero, float metres) {
        Engine::Camera* camera = Engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        const auto breast = hero.BreastPosition();
        ASSERT_TRUE(breast.has_value());
        camera->transform()->SetPosition(*breast + Engine::Vector3(metres, 0.0f, 0.0f));
    }

    UI::SoundManager* sounds = nullptr;
    Sound::GameplaySfxManager* sfx = nullptr;
};

} // namespace Vorn::Gameplay::Testing
