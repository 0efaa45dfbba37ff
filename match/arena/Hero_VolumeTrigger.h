#pragma once
// A hero presence volume: on the authority only, at its update frequency, it tests every live hero's
// pelvis against a designer-shaped volume and keeps the heroes inside, raising enter, stay and exit once
// per hero. No contact events are used, so the volume needs no collider. Disabling it forgets the heroes
// inside without exit events; a destroyed hero leaves silently. A hero that enters gets OnEnter in that
// poll and its first OnStay in the next. Handlers run inside the poll (main thread) and may switch the
// volume off: the poll still goes over the remaining heroes, and those found inside are reported.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/gameplay/GenericVolume.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class Hero_VolumeTrigger : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Hero_VolumeTrigger")
public:
    using Hero = Character::Hero;

    Hero_VolumeTrigger() = default;
    /// A copy takes the designer's settings, no heroes and no handlers.
    Hero_VolumeTrigger& operator=(const Hero_VolumeTrigger& other);

    int updateFrequency = 30;
    GenericVolume volume;
    float onStayVolumeThickness = 0.0f;
    /// In the order the heroes entered.
    std::vector<Hero*> InsideVolume;
    Engine::Event<Hero*> OnEnter;
    Engine::Event<Hero*> OnStay;
    Engine::Event<Hero*> OnExit;
    /// Game time of the next poll.
    float nextCheckTime = 0.0f;
    /// The frame of a local-space volume: the object's own transform, taken at creation.
    Engine::Ref<Engine::Transform> trans;

    bool Contains(const Hero* hero) const;

    virtual void OnUpdate();
    virtual void CheckOnStay();
    virtual void CheckOnEnter();
    virtual void OnVolumeEnter(Hero* hero);
    virtual void OnVolumeStay(Hero* hero);
    virtual void OnVolumeExit(Hero* hero);
    virtual bool IsInside(const Hero& hero) const;
    virtual bool IsInside(const Hero& hero, float radius, float thickness) const;
    virtual bool IsInside(const Engine::Vector3& position) const;
    virtual bool IsInside(const Engine::Vector3& position, float radius, float thickness) const;
    /// The volume's centre in world space.
    virtual Engine::Vector3 GetCenter() const;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnHeroDestroyed(Hero* hero);
    const Engine::Transform& Frame() const;

    // The heroes found outside in one stay check; shared by every volume, empty between polls.
    static inline std::vector<Hero*> leftScratch_;
};

} // namespace Vorn::Gameplay
