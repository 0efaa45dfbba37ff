/*
 * Turns a count into timed particles and steps them through three lists. Play fills Scheduled and
 * registers the task through OnPlay; TaskInvoke then moves particles on, calling a hook for each
 * launch and landing, and ends with OnFinished. The lists are shared by overlapping Play calls, so
 * a joined flow ends only when all its particles have landed. Hooks may call Stop in the middle of
 * a pass, and the loops are written to survive that.
 */
#include "progression/battlepass/UICollectItemsParticleFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "foundation/core/TaskMaster.h"
#include "ui/UIElement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vorn::Game::Menu {

namespace {

/// "+{0}" style formatting with one argument; other text is kept as it stands.
std::string FormatCount(const std::string& format, int count) {
    // Replaces each "{0}": "+{0}" with 12 gives "+12". Near the end of the text `compare` looks at
    // fewer than three characters, which simply fails to match.
    std::string out;
    const std::string value = std::to_string(count);
    for (std::size_t i = 0; i < format.size();) {
        if (format.compare(i, 3, "{0}") == 0) {
            out += value;
            i += 3;
        } else {
            out += format[i++];
        }
    }
    return out;
}

} // namespace

// Copies the designer fields only. The lists, timestamps and `taskId` stay with their owner; a
// copied id would let one component remove another's task.
UICollectItemsParticleFX& UICollectItemsParticleFX::operator=(const UICollectItemsParticleFX& other) {
    RewardParticlesFlow::operator=(other);
    attractParticle = other.attractParticle;
    finishParticle = other.finishParticle;
    countText = other.countText;
    spawnParticleSfx = other.spawnParticleSfx;
    finishParticleSfx = other.finishParticleSfx;
    overrideEndPosition = other.overrideEndPosition;
    maxParticleEmitCount = other.maxParticleEmitCount;
    distanceBasedLifetime = other.distanceBasedLifetime;
    distancePerSecond = other.distancePerSecond;
    countTextDeltaPosition = other.countTextDeltaPosition;
    countTextFormat = other.countTextFormat;
    return *this;
}

const Engine::FieldTable& UICollectItemsParticleFX::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("attractParticle", &UICollectItemsParticleFX::attractParticle)
            .Field("finishParticle", &UICollectItemsParticleFX::finishParticle)
            .Field("countText", &UICollectItemsParticleFX::countText)
            .Field("spawnParticleSfx", &UICollectItemsParticleFX::spawnParticleSfx)
            .Field("finishParticleSfx", &UICollectItemsParticleFX::finishParticleSfx)
            .Field("overrideEndPosition", &UICollectItemsParticleFX::overrideEndPosition)
            .Field("maxParticleEmitCount", &UICollectItemsParticleFX::maxParticleEmitCount)
            .Field("distanceBasedLifetime", &UICollectItemsParticleFX::distanceBasedLifetime)
            .Field("distancePerSecond", &UICollectItemsParticleFX::distancePerSecond)
            .Field("countTextDeltaPosition", &UICollectItemsParticleFX::countTextDeltaPosition)
            .Field("countTextFormat", &UICollectItemsParticleFX::countTextFormat);
    return table;
}

void UICollectItemsParticleFX::Start() {
    if (auto* element = GetComponentInParent<UI::UIElement>(true)) {
        element_ = element;
        element->onHideEvents.Add(Engine::Action<>::Bind<&UICollectItemsParticleFX::OnElementHidden>(this));
    }
}

void UICollectItemsParticleFX::OnDestroy() {
    if (UI::UIElement* element = element_.Get()) {
        element->onHideEvents.Remove(
            Engine::Action<>::Bind<&UICollectItemsParticleFX::OnElementHidden>(this));
    }
    // The scheduler holds this component as its listener: it must not outlive it.
    RemoveTask();
}

void UICollectItemsParticleFX::Play(int count, Engine::Vector2 worldPosition) {
    Engine::Vector3 end;
    // Done before the attract system's z is read below, so the launch depth follows the moved
    // system.
    if (TryGetOverrideEndPosition(end)) {
        for (Engine::ParticleSystem* system : {attractParticle.Get(), finishParticle.Get()}) {
            if (system != nullptr) {
                system->transform()->SetPosition(end);
            }
        }
    }
    Engine::ParticleSystem* attract = attractParticle.Get();
    const Engine::Vector3 own = transform()->position();
    float lifetime = 0.0f;
    if (distanceBasedLifetime) {
        const float dx = worldPosition.x - own.x;
        const float dy = worldPosition.y - own.y;
        // Measured in x and y only: an offset of 3 and 4 is a distance of 5, which at 2.5 per
        // second takes 2 seconds.
        lifetime = std::sqrt(dx * dx + dy * dy) / distancePerSecond;
    } else if (attract != nullptr) {
        lifetime = attract->main().startLifetime.constant();
    }
    Engine::EmitParams params;
    const float z = attract != nullptr ? attract->transform()->position().z : own.z;
    params.position = Engine::Vector3(worldPosition.x, worldPosition.y, z);
    params.startLifetime = lifetime;

    const float now = Engine::Time::time();
    // A count of 0 or less schedules nothing and avoids the division. The task still starts, finds
    // both lists empty and finishes.
    if (count > 0) {
        const float step = SpawnSpread / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            KeyParticle particle;
            particle.startTime = now + step * static_cast<float>(i);
            // Landings keep the spacing of the launches but are shifted so that the last comes one
            // lifetime after Play. With 4 particles the step is 0.1: launches at 0, 0.1, 0.2 and
            // 0.3, landings at lifetime minus 0.3, 0.2, 0.1 and 0.
            particle.endTime = lifetime + particle.startTime - (SpawnSpread - step);
            particle.emit = i <= maxParticleEmitCount;
            particle.emitParams = params;
            Scheduled.push_back(particle);
        }
    }
    if (UI::LocalizedText* text = countText.Get()) {
        Engine::Transform* place = text->transform();
        const Engine::Vector3 at = *params.position;
        place->SetPosition(Engine::Vector3(at.x + countTextDeltaPosition.x, at.y + countTextDeltaPosition.y,
                                           place->position().z));
        text->gameObject()->SetActive(true);
        // Landed particles count too, which is why Finished is kept until the flow ends. With 2
        // landed and 3 flying, a further Play of 4 shows 9.
        const auto total = Scheduled.size() + Playing.size() + Finished.size();
        text->SetTextValue(FormatCount(countTextFormat, static_cast<int>(total)));
    }
    OnPlay();
}

void UICollectItemsParticleFX::OnPlay() {
    // A flow that is joined keeps its task; a second one would step the same lists twice per
    // frame.
    if (IsRunning()) {
        return;
    }
    auto& listeners = SharedUtility::TaskMaster::Inst()->Listeners;
    taskId = listeners.AddRepeating(this, 0.0f, std::numeric_limits<std::int32_t>::max(), 0.0f,
                                    listeners.GenerateUniqueId());
}

void UICollectItemsParticleFX::TaskInvoke() {
    const float t = Engine::Time::time();
    // Walks backwards, so erasing an entry shifts only those already visited. If a hook empties
    // the list, the index lies past its end and just counts down.
    for (auto i = static_cast<std::ptrdiff_t>(Scheduled.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<std::ptrdiff_t>(Scheduled.size())) {
            continue; // a hook stopped the flow
        }
        if (!(t > Scheduled[static_cast<std::size_t>(i)].startTime)) {
            continue;
        }
        // Copied, because the erase below would invalidate a reference.
        const KeyParticle particle = Scheduled[static_cast<std::size_t>(i)];
        Scheduled.erase(Scheduled.begin() + i);
        if (particle.emit) {
            if (Engine::ParticleSystem* attract = attractParticle.Get()) {
                attract->Emit(particle.emitParams, 1);
            }
        }
        Playing.push_back(particle);
        OnParticleSpawn();
    }
    // The index stays put after an erase, as the next particle has moved into its place. A
    // particle launched above can land in this same pass if its end time is already behind `t`.
    for (std::size_t i = 0; i < Playing.size();) {
        if (!(t > Playing[i].endTime)) {
            ++i;
            continue;
        }
        Finished.push_back(Playing[i]);
        Playing.erase(Playing.begin() + static_cast<std::ptrdiff_t>(i));
        OnParticleFinished();
    }
    if (Playing.empty() && Scheduled.empty()) {
        OnFinished();
    }
}

void UICollectItemsParticleFX::OnParticleSpawn() {
    const float now = Engine::Time::time();
    // After a sound at 1.00, a launch at 1.04 is silent and one at 1.08 plays and becomes the new
    // reference. Landings have their own timestamp, so neither sound holds back the other.
    if (now - lastSpawnFXTimestamp > FXInterval()) {
        lastSpawnFXTimestamp = now;
        spawnParticleSfx.Play();
    }
}

void UICollectItemsParticleFX::OnParticleFinished() {
    const float now = Engine::Time::time();
    if (now - lastFinishFXTimestamp > FXInterval()) {
        lastFinishFXTimestamp = now;
        finishParticleSfx.Play();
        if (Engine::ParticleSystem* finish = finishParticle.Get()) {
            finish->Emit(Engine::Random::Range(2, 4));
        }
    }
}

void UICollectItemsParticleFX::OnFinished() {
    // Reached without a task when a hook called Stop during the pass, since TaskInvoke then finds
    // both lists empty.
    if (!IsRunning()) {
        return;
    }
    RemoveTask();
    Finished.clear();
    HideCountText();
}

// Dropped particles get no landing hook, so whatever a derived flow fills per landing does not
// receive them here.
void UICollectItemsParticleFX::Stop() {
    Scheduled.clear();
    Playing.clear();
    Finished.clear();
    HideCountText();
    for (Engine::ParticleSystem* system : {attractParticle.Get(), finishParticle.Get()}) {
        if (system != nullptr) {
            system->Stop();
        }
    }
    RemoveTask();
}

bool UICollectItemsParticleFX::TryGetOverrideEndPosition(Engine::Vector3& position) {
    if (Engine::UI::RectTransform* rect = overrideEndPosition.Get()) {
        position = rect->transform()->position();
        return true;
    }
    // The output is written in both cases; on false it is a default vector and not a position to
    // use.
    position = Engine::Vector3();
    return false;
}

void UICollectItemsParticleFX::RemoveTask() {
    // The scheduler may already be gone at teardown. The id is cleared either way, so calling this
    // again does nothing.
    if (taskId >= 1 && SharedUtility::TaskMaster::HasInstance()) {
        SharedUtility::TaskMaster::Inst()->Listeners.Remove(taskId);
    }
    taskId = 0;
}

void UICollectItemsParticleFX::HideCountText() {
    if (UI::LocalizedText* text = countText.Get()) {
        text->gameObject()->SetActive(false);
    }
}

} // namespace Vorn::Game::Menu
