#pragma once
// A flow of collected items flying as particles from a point on screen into this component's place, with
// a counter at the source, launch and landing sounds, and hooks for what fills as they land. Particles
// are logical first: each has a launch and a landing time, and only the first `maxParticleEmitCount` + 1
// are emitted visibly, so large counts stay cheap. A per-frame scheduler task moves them from Scheduled to
// Playing to Finished; the flow is idle again once both of the first two lists are empty. Derived flows
// (keys, trophies) override the hooks and call the base first. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/ITaskListener.h"
#include "menu/RewardParticlesFlow.h"
#include "ui/localization/LocalizedText.h"
#include "ui/sound/SoundClipAction.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vorn::UI {
class UIElement;
}

namespace Vorn::Game::Menu {

/// One logical particle of a flow; times are game time.
struct KeyParticle {
    float startTime = 0.0f;
    float endTime = 0.0f;
    /// Launch a visible particle (false past `maxParticleEmitCount`).
    bool emit = false;
    Engine::EmitParams emitParams;
};

class UICollectItemsParticleFX : public RewardParticlesFlow, public SharedUtility::ITaskListener {
    ENGINE_TYPE("Vorn.Game.Menu.UICollectItemsParticleFX")
public:
    /// The launches are spread over this long; the last particle lands a lifetime after `Play`.
    static constexpr float SpawnSpread = 0.4f;

    Engine::Ref<Engine::ParticleSystem> attractParticle;
    Engine::Ref<Engine::ParticleSystem> finishParticle;
    Engine::Ref<UI::LocalizedText> countText;
    UI::SoundClipAction spawnParticleSfx;
    UI::SoundClipAction finishParticleSfx;
    Engine::Ref<Engine::UI::RectTransform> overrideEndPosition;
    int maxParticleEmitCount = 80;
    bool distanceBasedLifetime = false;
    float distancePerSecond = 1.0f;
    Engine::Vector2 countTextDeltaPosition{0.0f, 1.0f};
    std::string countTextFormat = "+{0}";

    std::vector<KeyParticle> Scheduled;
    std::vector<KeyParticle> Playing;
    std::vector<KeyParticle> Finished;
    float lastSpawnFXTimestamp = 0.0f;
    float lastFinishFXTimestamp = 0.0f;
    /// The per-frame scheduler task; 0 or below: none.
    std::int32_t taskId = 0;

    UICollectItemsParticleFX() = default;
    UICollectItemsParticleFX& operator=(const UICollectItemsParticleFX& other);

    /// The scheduler's per-frame call while a flow runs: launches due particles, lands arrived ones.
    void TaskInvoke() override;
    /// The least time between two launch sounds and between two landing effects.
    virtual float FXInterval() const { return 0.06f; }
    /// Launches `count` particles from `worldPosition` (x, y; z of the attract system). A second call
    /// during a flow joins it.
    void Play(int count, Engine::Vector2 worldPosition) override;
    /// Cancels everything at once: lists, counter, both systems and the task.
    virtual void Stop();
    /// Called at the end of `Play`; the base starts the per-frame task unless one runs.
    virtual void OnPlay();
    /// Called once nothing is scheduled or flying; the base ends the task and hides the counter.
    virtual void OnFinished();
    /// Called for each launch; the base plays the launch sound, at most once per `FXInterval`.
    virtual void OnParticleSpawn();
    /// Called for each landing; the base plays the landing sound and burst, at most once per `FXInterval`.
    virtual void OnParticleFinished();
    /// Where the particles must go, when somewhere other than where the systems stand.
    virtual bool TryGetOverrideEndPosition(Engine::Vector3& position);

    /// Whether the per-frame task is registered.
    bool IsRunning() const { return taskId >= 1; }

    static const Engine::FieldTable& DesignerFields();

protected:
    /// The start hook: hiding the enclosing element stops the flow. Overrides call the base first.
    void Start() override;
    void OnDestroy() override;

private:
    void OnElementHidden() { Stop(); }
    void RemoveTask();
    void HideCountText();

    Engine::Ref<UI::UIElement> element_;
};

} // namespace Vorn::Game::Menu
