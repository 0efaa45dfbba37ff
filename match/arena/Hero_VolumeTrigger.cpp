#include "match/arena/Hero_VolumeTrigger.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/Hero.h"
#include "netcode/NetworkServer.h"

#include <algorithm>
#include <optional>

namespace Vorn::Gameplay {
namespace {

using SharedUtility::Tools::SafeInvoke;

/// The physics pelvis where the ragdoll is built, else the render skeleton's.
std::optional<Engine::Vector3> PelvisOf(const Character::Hero& hero) {
    if (const Engine::Transform* pelvis = hero.Body.Pelvis.trans.Get()) {
        return pelvis->position();
    }
    return hero.PelvisPosition();
}

} // namespace

Hero_VolumeTrigger& Hero_VolumeTrigger::operator=(const Hero_VolumeTrigger& other) {
    Behaviour::operator=(other);
    updateFrequency = other.updateFrequency;
    volume = other.volume;
    onStayVolumeThickness = other.onStayVolumeThickness;
    return *this;
}

const Engine::FieldTable& Hero_VolumeTrigger::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("updateFrequency", &Hero_VolumeTrigger::updateFrequency)
                                  .Field("volume", &Hero_VolumeTrigger::volume)
                                  .Field("onStayVolumeThickness", &Hero_VolumeTrigger::onStayVolumeThickness);
    return table;
}

void Hero_VolumeTrigger::Awake() {
    trans = transform();
    Hero::OnDestroyed.Add(Engine::Action<Hero*>::Bind<&Hero_VolumeTrigger::OnHeroDestroyed>(this));
    volume.UpdateVolumeType();
}

void Hero_VolumeTrigger::OnDestroy() {
    Hero::OnDestroyed.Remove(Engine::Action<Hero*>::Bind<&Hero_VolumeTrigger::OnHeroDestroyed>(this));
}

void Hero_VolumeTrigger::OnDisable() {
    InsideVolume.clear();
}

void Hero_VolumeTrigger::OnHeroDestroyed(Hero* hero) {
    std::erase_if(InsideVolume, [hero](const Hero* inside) { return inside == hero || inside == nullptr; });
}

void Hero_VolumeTrigger::Update() {
    if (Netcode::NetworkServer::Active() == nullptr) {
        return;
    }
    const float now = Engine::Time::time();
    if (now < nextCheckTime) {
        return;
    }
    nextCheckTime = now + 1.0f / static_cast<float>(std::max(updateFrequency, 1));
    OnUpdate();
}

void Hero_VolumeTrigger::OnUpdate() {
    CheckOnStay();
    CheckOnEnter();
}

bool Hero_VolumeTrigger::Contains(const Hero* hero) const {
    return std::find(InsideVolume.begin(), InsideVolume.end(), hero) != InsideVolume.end();
}

void Hero_VolumeTrigger::CheckOnStay() {
    if (InsideVolume.empty()) {
        return;
    }
    // Taken out while in use, so a volume polled from a handler works on its own list.
    std::vector<Hero*> left = std::move(leftScratch_);
    left.clear();
    for (Hero* hero : std::vector<Hero*>(InsideVolume)) {
        // A handler may have switched the volume off or destroyed a hero since the list was taken.
        if (!Contains(hero)) {
            continue;
        }
        if (IsInside(*hero, 0.0f, onStayVolumeThickness)) {
            OnVolumeStay(hero);
        } else {
            left.push_back(hero);
        }
    }
    for (Hero* hero : left) {
        // Only heroes still counted inside leave with an event: a volume switched off meanwhile forgot them.
        if (std::erase(InsideVolume, hero) > 0) {
            OnVolumeExit(hero);
        }
    }
    left.clear();
    leftScratch_ = std::move(left);
}

void Hero_VolumeTrigger::CheckOnEnter() {
    // Handlers may switch the volume off (a pickup taken); the heroes after them are still tested, and the
    // emptied list takes them in again.
    for (Hero* hero : std::vector<Hero*>(Hero::Spawned)) {
        if (!Contains(hero) && IsInside(*hero)) {
            InsideVolume.push_back(hero);
            OnVolumeEnter(hero);
        }
    }
}

void Hero_VolumeTrigger::OnVolumeEnter(Hero* hero) {
    SafeInvoke(OnEnter, hero);
}
void Hero_VolumeTrigger::OnVolumeStay(Hero* hero) {
    SafeInvoke(OnStay, hero);
}
void Hero_VolumeTrigger::OnVolumeExit(Hero* hero) {
    SafeInvoke(OnExit, hero);
}

bool Hero_VolumeTrigger::IsInside(const Hero& hero) const {
    const std::optional<Engine::Vector3> pelvis = PelvisOf(hero);
    return pelvis && IsInside(*pelvis);
}

bool Hero_VolumeTrigger::IsInside(const Hero& hero, float radius, float thickness) const {
    const std::optional<Engine::Vector3> pelvis = PelvisOf(hero);
    return pelvis && IsInside(*pelvis, radius, thickness);
}

bool Hero_VolumeTrigger::IsInside(const Engine::Vector3& position) const {
    // A world-space volume ignores the transform.
    return volume.IsInside(Frame(), position);
}

bool Hero_VolumeTrigger::IsInside(const Engine::Vector3& position, float radius, float thickness) const {
    return volume.IsInside(Frame(), position, radius, thickness);
}

Engine::Vector3 Hero_VolumeTrigger::GetCenter() const {
    return volume.localSpace ? volume.GetWorldCenter(Frame()) : volume.Center();
}

const Engine::Transform& Hero_VolumeTrigger::Frame() const {
    // Before creation (an inactive object's volume asked from outside) the own transform stands in.
    const Engine::Transform* frame = trans.Get();
    return frame != nullptr ? *frame : *transform();
}

} // namespace Vorn::Gameplay
