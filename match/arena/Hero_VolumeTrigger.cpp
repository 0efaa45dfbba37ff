#include "match/arena/Hero_VolumeTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/Hero.h"
#include "match/arena/HeroProbe.h"
#include "netcode/NetworkServer.h"

#include <algorithm>

namespace Vorn::Gameplay {

using SharedUtility::Tools::SafeInvoke;

Hero_VolumeTrigger& Hero_VolumeTrigger::operator=(const Hero_VolumeTrigger& other) {
    Behaviour::operator=(other);
    volume = other.volume;
    updateFrequency = other.updateFrequency;
    return *this;
}

const Engine::FieldTable& Hero_VolumeTrigger::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("volume", &Hero_VolumeTrigger::volume)
                                  .Field("updateFrequency", &Hero_VolumeTrigger::updateFrequency);
    return table;
}

bool Hero_VolumeTrigger::IsInside(const Hero& hero) const {
    return std::any_of(InsideVolume.begin(), InsideVolume.end(),
                       [&hero](const Engine::Ref<Hero>& inside) { return inside.Get() == &hero; });
}

void Hero_VolumeTrigger::Update() {
    if (!Netcode::NetworkServer::active()) {
        return;
    }
    const int every = std::max(1, updateFrequency);
    if (Engine::Time::frameCount() % every == 0) {
        Poll();
    }
}

void Hero_VolumeTrigger::Poll() {
    // Heroes destroyed since the last poll simply leave the set.
    std::erase_if(InsideVolume, [](const Engine::Ref<Hero>& inside) { return !inside; });
    std::vector<Hero*> entered;
    std::vector<Hero*> stayed;
    std::vector<Hero*> left;
    for (Hero* hero : Hero::Spawned) {
        // Only the simulated heroes: a loopback client in the same process holds puppets too.
        if (!hero->IsActive()) {
            continue;
        }
        const bool inside = volume.IsInside(*transform(), HeroProbePosition(*hero));
        const bool wasInside = IsInside(*hero);
        if (inside && !wasInside) {
            entered.push_back(hero);
        } else if (inside) {
            stayed.push_back(hero);
        } else if (wasInside) {
            left.push_back(hero);
        }
    }
    for (Hero* hero : left) {
        std::erase_if(InsideVolume, [hero](const Engine::Ref<Hero>& inside) { return inside.Get() == hero; });
    }
    for (Hero* hero : entered) {
        InsideVolume.emplace_back(hero);
    }
    // Handlers may destroy heroes or this volume: the lists were fixed before any of them ran.
    for (Hero* hero : left) {
        OnVolumeExit(hero);
    }
    for (Hero* hero : stayed) {
        SafeInvoke(OnStay, hero);
    }
    for (Hero* hero : entered) {
        OnVolumeEnter(hero);
    }
}

void Hero_VolumeTrigger::OnDisable() {
    InsideVolume.clear();
}

void Hero_VolumeTrigger::OnVolumeEnter(Hero* hero) {
    SafeInvoke(OnEnter, hero);
}

void Hero_VolumeTrigger::OnVolumeExit(Hero* hero) {
    SafeInvoke(OnExit, hero);
}

} // namespace Vorn::Gameplay
