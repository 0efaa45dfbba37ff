#pragma once
// A hero presence volume: on the authority it polls every live hero (by HeroProbePosition) against its box
// (in the object's own space) every `updateFrequency` frames and reports arrivals, stays and departures.
// Clients never poll. Disabling it forgets who was inside, so a hero still there when it is enabled again is
// reported anew. Subclasses override the enter and exit handlers and call the base, which raises the events.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/gameplay/BoxVolume.h"

#include <vector>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class Hero_VolumeTrigger : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Hero_VolumeTrigger")
public:
    using Hero = Character::Hero;

    Hero_VolumeTrigger() = default;
    /// A copy takes the designer values; the heroes inside and the listeners stay with the original.
    Hero_VolumeTrigger& operator=(const Hero_VolumeTrigger& other);

    BoxVolume volume;
    /// Frames between polls (1 = every frame).
    int updateFrequency = 1;

    /// The heroes found inside at the last poll.
    std::vector<Engine::Ref<Hero>> InsideVolume;

    Engine::Event<Hero*> OnEnter;
    Engine::Event<Hero*> OnStay;
    Engine::Event<Hero*> OnExit;

    bool IsInside(const Hero& hero) const;
    /// One poll, whatever the frame (the authority's Update calls it at the frequency).
    void Poll();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Update() override;
    void OnDisable() override;

    virtual void OnVolumeEnter(Hero* hero);
    virtual void OnVolumeExit(Hero* hero);
};

} // namespace Vorn::Gameplay
