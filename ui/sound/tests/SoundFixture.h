/*
 * Puts the authored sound manager into a fresh engine for each test and lets the test check which
 * sounds were started and which sources a group's pool holds. The constructor registers the types
 * before it loads the prefab, whose components are of those types.
 */
#pragma once
// A fresh engine with the authored sound manager (assets/Resources/Prefabs/Sounds/SoundManager) in the
// scene, and readers of the audio journal.

#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/audio/NullAudioLog.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "ui/UITypes.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/SoundTypesRegistration.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::UI::Testing {

// Interface identities of the authored preset.
inline constexpr std::int32_t kClick = 101;
inline constexpr std::int32_t kBack = 102;
inline constexpr std::int32_t kReward = 103;
inline constexpr std::int32_t kTick = 104;
inline constexpr std::int32_t kPopupOpen = 105;
inline constexpr std::int32_t kInterfaceGroup = 1;

class SoundFixture : public ::testing::Test {
protected:
    SoundFixture() {
        Engine::RegisterEngineTypes();
        RegisterUITypes();
        RegisterSoundTypes();
        const auto* authored = Engine::Resources::Load<Engine::GameObject>("Prefabs/Sounds/SoundManager");
        // The ASSERT macros return from the function and so cannot be used in a constructor; a
        // failed load is recorded as a failure and leaves manager null.
        EXPECT_NE(authored, nullptr);
        if (authored != nullptr) {
            manager = Engine::Instantiate(authored)->GetComponent<SoundManager>();
        }
    }

    /// The interface pool's sources.
    std::vector<SoundSource*> Sources(std::int32_t group = kInterfaceGroup) {
        std::vector<SoundSource*> result;
        // The result is empty until the group's first sound, because a pool fills on request.
        if (SoundSourcePool* pool = manager->PoolOf(group)) {
            for (const auto& s : pool->Sources) {
                result.push_back(s.Get());
            }
        }
        return result;
    }

    /// Journal lines starting with `prefix` ("play Click").
    static int Count(const std::string& prefix) {
        int n = 0;
        for (const auto& line : Engine::NullAudioLog::Events()) {
            // rfind limited to position 0 looks only at the line's start. A line beginning "play
            // Click2" would count for "play Click" too.
            n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
    }

    // Built before the constructor body runs, so registration and loading happen inside this
    // engine.
    Engine::Testing::EngineScope engine;
    SoundManager* manager = nullptr;
};

} // namespace Vorn::UI::Testing
