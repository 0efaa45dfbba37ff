/*
 * Finds clip entries by identity, or at random by group, searching this container first and then
 * its fallbacks depth first. The public calls start the recursive searches at depth 0. Results
 * point into a container's soundClips vector, so they must not be kept across a change to that
 * vector.
 */
#include "ui/sound/SoundClipContainer.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"

#include <string>

namespace Vorn::UI {

namespace {
// Fall-backs are designer data; a container that falls back on itself must not hang the game.
constexpr int kMaxDepth = 32;
} // namespace

const Engine::FieldTable& SoundClipContainer::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("soundClips", &SoundClipContainer::soundClips)
                                  .Field("fallbacks", &SoundClipContainer::fallbacks);
    return table;
}

SoundClip* SoundClipContainer::GetClip(std::int32_t identityId) {
    return Find(identityId, true, 0);
}

bool SoundClipContainer::Contains(std::int32_t identityId) {
    // A miss is an ordinary answer here, so it is not logged.
    return Find(identityId, false, 0) != nullptr;
}

SoundClip* SoundClipContainer::GetRandomClip(std::int32_t groupId) {
    return FindRandom(groupId, 0);
}

SoundClip* SoundClipContainer::Find(std::int32_t identityId, bool log, int depth) {
    // The first match wins, so a later duplicate here or in a fallback stays hidden.
    for (auto& clip : soundClips) {
        if (clip.identityId == identityId) {
            return &clip;
        }
    }
    // A container at depth 32 still has its own clips searched, but not its fallbacks.
    if (depth < kMaxDepth) {
        for (auto& fallback : fallbacks) {
            if (SoundClipContainer* container = fallback.Get()) {
                if (SoundClip* found = container->Find(identityId, log, depth + 1)) {
                    return found;
                }
            }
        }
    }
    // Each container logs its own miss, so a clip found in the second fallback can still leave a
    // line from the first.
    if (log) {
        Engine::Debug::Log("Item is not defined [" + std::to_string(identityId) + "]");
    }
    return nullptr;
}

SoundClip* SoundClipContainer::FindRandom(std::int32_t groupId, int depth) {
    int count = 0;
    for (const auto& clip : soundClips) {
        count += clip.groupId == groupId ? 1 : 0;
    }
    if (count > 0) {
        // k counts down on matching clips only. With three matches and k = 1, the first lowers k
        // to 0 and the second is returned.
        int k = Engine::Random::Range(0, count);
        for (auto& clip : soundClips) {
            if (clip.groupId == groupId && k-- == 0) {
                return &clip;
            }
        }
    }
    if (depth < kMaxDepth) {
        for (auto& fallback : fallbacks) {
            if (SoundClipContainer* container = fallback.Get()) {
                if (SoundClip* found = container->FindRandom(groupId, depth + 1)) {
                    return found;
                }
            }
        }
    }
    return nullptr;
}

} // namespace Vorn::UI
