/*
 * Turns an identity id or a group id into a clip, settles its volume, pitch, loop and position,
 * and starts it on a source of the pool serving its group. Every play overload ends in the one
 * taking a SoundClip, so the pool lookup sits in one place. OnAwake has to run before any request,
 * because it fills the group-to-pool index that playing, pausing and stopping all walk.
 */
#include "ui/sound/SoundManager.h"

#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <string>

namespace Vorn::UI {

// Copies the designer's settings but empties each pool's source list, so the copy spawns sources
// of its own instead of playing through those of the original. The pools index is left alone, as
// OnAwake rebuilds it from poolList.
SoundManager& SoundManager::operator=(const SoundManager& other) {
    MonoSingleton::operator=(other);
    soundPreset = other.soundPreset;
    clipContainer = other.clipContainer;
    poolList = other.poolList;
    for (auto& pool : poolList) {
        pool.Sources.clear();
    }
    debugMode = other.debugMode;
    return *this;
}

const Engine::FieldTable& SoundManager::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("soundPreset", &SoundManager::soundPreset)
                                  .Field("clipContainer", &SoundManager::clipContainer)
                                  .Field("poolList", &SoundManager::poolList)
                                  .Field("debugMode", &SoundManager::debugMode);
    return table;
}

void SoundManager::OnAwake() {
    // The camera cache is static and outlives any one manager, so its reset is hooked once per
    // process; without the flag each new manager would add another handler.
    static bool resetInstalled = false;
    if (!resetInstalled) {
        resetInstalled = true;
        Engine::Application::shuttingDown() += Engine::Action<>([] { cameraTransform.Reset(); });
    }
    pools.clear();
    for (std::size_t i = 0; i < poolList.size(); ++i) {
        const SoundSource* source = poolList[i].templateSource.Get();
        // A pool without a template serves no group. Its index is skipped, not reused, since i
        // must match the position in poolList.
        if (source == nullptr) {
            continue;
        }
        // With pool 0 naming groups 1 and 2 and pool 1 naming 2 and 3, the result is 1 to 0, 2 to
        // 1 and 3 to 1. Indices are stored, so poolList must keep its order and length afterwards.
        for (const auto& group : source->supportedGroups) {
            auto entry = std::find_if(pools.begin(), pools.end(),
                                      [&](const auto& p) { return p.first == group.groupId; });
            if (entry != pools.end()) {
                entry->second = i;
            } else {
                pools.emplace_back(group.groupId, i);
            }
        }
    }
}

SoundSourcePool* SoundManager::PoolOf(std::int32_t groupId) {
    for (const auto& [group, index] : pools) {
        if (group == groupId) {
            return &poolList[index];
        }
    }
    return nullptr;
}

Engine::Transform* SoundManager::CameraTransform() {
    if (!cameraTransform) {
        Engine::Camera* camera = Engine::Camera::main();
        if (camera == nullptr) {
            camera = Engine::FindObjectOfType<Engine::Camera>();
        }
        if (camera != nullptr) {
            cameraTransform = camera->transform();
        }
    }
    return cameraTransform.Get();
}

std::pair<float, float> SoundManager::Resolve(const SoundClip& clip, float overrideVolume,
                                              float overridePitch) {
    // Thresholds avoid an exact float comparison: volume -1 gives the clip's own while 0 stays 0,
    // and pitch -10 gives the clip's own while -2 passes through.
    return {overrideVolume >= kOwnVolumeBelow ? overrideVolume : clip.volume,
            overridePitch >= kOwnPitchBelow ? overridePitch : clip.GetPitch()};
}

Engine::Vector3 SoundManager::ListenerPosition() const {
    const Engine::Transform* listener = CameraTransform();
    return listener != nullptr ? listener->position() : Engine::Vector3();
}

void SoundManager::Play(std::int32_t identityId, std::optional<Engine::Vector3> worldPosition) {
    Play(identityId, kOwnVolume, kOwnPitch, std::nullopt, worldPosition);
}

void SoundManager::Play(std::int32_t identityId, float overrideVolume, float overridePitch,
                        std::optional<bool> overrideloop, std::optional<Engine::Vector3> worldPosition) {
    SoundClipContainer* container = clipContainer.Get();
    SoundClip* clip = container != nullptr ? container->GetClip(identityId) : nullptr;
    // A missing container and an identity without a clip end the same way: the request is dropped
    // with no log entry.
    if (clip == nullptr) {
        return;
    }
    const auto [volume, pitch] = Resolve(*clip, overrideVolume, overridePitch);
    Play(*clip, volume, pitch, overrideloop.value_or(clip->loop),
         worldPosition ? *worldPosition : ListenerPosition());
}

void SoundManager::PlayRandom(std::int32_t groupId, std::optional<Engine::Vector3> worldPosition) {
    PlayRandom(groupId, kOwnVolume, kOwnPitch, std::nullopt, worldPosition);
}

void SoundManager::PlayRandom(std::int32_t groupId, float overrideVolume, float overridePitch,
                              std::optional<bool> overrideloop,
                              std::optional<Engine::Vector3> worldPosition) {
    SoundClipContainer* container = clipContainer.Get();
    SoundClip* clip = container != nullptr ? container->GetRandomClip(groupId) : nullptr;
    if (clip == nullptr) {
        return;
    }
    const auto [volume, pitch] = Resolve(*clip, overrideVolume, overridePitch);
    // The position goes on as it came; the overload taking a clip fills in the listener's when
    // there is none.
    Play(*clip, volume, pitch, overrideloop.value_or(clip->loop), worldPosition);
}

void SoundManager::Play(SoundClip& soundClip, float volume, float pitch, bool loop,
                        std::optional<Engine::Vector3> worldPosition) {
    SoundSourcePool* pool = PoolOf(soundClip.groupId);
    if (pool == nullptr) {
        Engine::Debug::Log("Can't find source that supports group : " + std::to_string(soundClip.groupId));
        return;
    }
    const Engine::Vector3 position = worldPosition ? *worldPosition : ListenerPosition();
    // The manager's transform becomes the parent of any source created here. A null from the pool
    // drops the request.
    if (SoundSource* source = pool->Get(transform())) {
        source->Play(soundClip, volume, pitch, loop, position);
    }
}

template <class F>
void SoundManager::ForEachMatching(std::int32_t identityId, bool allInstances, F&& act) {
    for (const auto& entry : pools) {
        for (const auto& ref : poolList[entry.second].Sources) {
            SoundSource* source = ref.Get();
            // A destroyed source stays in the list as a dead reference until the pool's next Get,
            // so it has to be skipped here.
            if (source == nullptr || source->ClipId() != identityId) {
                continue;
            }
            act(*source);
            if (!allInstances) {
                return;
            }
        }
    }
}

void SoundManager::Pause(std::int32_t identityId, bool allInstances) {
    ForEachMatching(identityId, allInstances, [](SoundSource& source) { source.Pause(); });
}

void SoundManager::Stop(std::int32_t identityId, bool allInstances) {
    ForEachMatching(identityId, allInstances, [](SoundSource& source) { source.Stop(); });
}

} // namespace Vorn::UI
