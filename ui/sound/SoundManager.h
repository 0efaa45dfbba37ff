#pragma once
// The scene's sound player: turns a request for a sound identity (or a random sound of a group) into a
// clip of the root container, takes a free source from the pool serving the clip's group, places it and
// starts it. Volume -1 and pitch -10 (anything below -0.5 and -5) stand for the clip's own values; no
// loop override means the clip's loop; no position means the listening camera's position.
// Main thread only; nothing is reported to the caller.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSingleton.h"
#include "ui/sound/SoundClipContainer.h"
#include "ui/sound/SoundIdentityPreset.h"
#include "ui/sound/SoundSourcePool.h"
#include "ui/sound/SoundTypes.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Vorn::UI {

class SoundManager : public SharedUtility::MonoSingleton<SoundManager> {
    ENGINE_TYPE("Vorn.UI.SoundManager")
public:
    Engine::Ref<SoundIdentityPreset> soundPreset;
    Engine::Ref<SoundClipContainer> clipContainer;
    std::vector<SoundSourcePool> poolList;
    bool debugMode = false;

    SoundManager() = default;
    SoundManager& operator=(const SoundManager& other);

    void Play(std::int32_t identityId, std::optional<Engine::Vector3> worldPosition);
    void Play(std::int32_t identityId, float overrideVolume, float overridePitch,
              std::optional<bool> overrideloop, std::optional<Engine::Vector3> worldPosition);
    /// A clip given: volume and pitch resolved, the loop a plain value.
    void Play(SoundClip& soundClip, float volume, float pitch, bool loop,
              std::optional<Engine::Vector3> worldPosition);
    void PlayRandom(std::int32_t groupId, std::optional<Engine::Vector3> worldPosition);
    void PlayRandom(std::int32_t groupId, float overrideVolume, float overridePitch,
                    std::optional<bool> overrideloop, std::optional<Engine::Vector3> worldPosition);
    /// The sources whose last loaded identity is this one: all of them, or the first found.
    void Pause(std::int32_t identityId, bool allInstances);
    void Stop(std::int32_t identityId, bool allInstances);

    /// The pool serving a group, or null.
    SoundSourcePool* PoolOf(std::int32_t groupId);

    /// The listening camera: the cached one while it lives, else the main camera, else the first camera.
    static Engine::Transform* CameraTransform();

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;

private:
    template <class F>
    void ForEachMatching(std::int32_t identityId, bool allInstances, F&& act);
    Engine::Vector3 ListenerPosition() const;
    /// The request's volume and pitch, or the clip's own where the request asks for them.
    static std::pair<float, float> Resolve(const SoundClip& clip, float overrideVolume, float overridePitch);

    /// Group id to its pool's index in poolList, in the order the groups were first named (a later pool
    /// naming a group takes its entry over); built when the manager is created.
    std::vector<std::pair<std::int32_t, std::size_t>> pools;
    static inline Engine::Ref<Engine::Transform> cameraTransform;
};

} // namespace Vorn::UI
