#pragma once
// A navigation link from a start platform to a moving or crowded next one, beside the start platform's
// bot volume (AI_VolumeTrigger) and the link (OffMeshLink) on the same object. Several times a second it
// decides whether the link may be used (master switch, end height within bounds, ends close enough),
// switches the link and the optional jump volume on a change, and tells the bots on the start platform
// to wait at the wait spot (for up to 25 s) or to go on. Bots entering the platform, and bots entering or
// leaving the next one, are told again. Acts where the bots live: the authority.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/navigation/OffMeshLink.h"

namespace Engine {
class Transform;
}

namespace Vorn::Gameplay {

class AI_Controller;
class AI_VolumeTrigger;

class PlatformOffMeshLink : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.PlatformOffMeshLink")
public:
    /// How long a bot waits at the wait spot at most, seconds.
    static constexpr float WaitDuration = 25.0f;

    PlatformOffMeshLink() = default;
    /// A copy takes the designer's settings; it finds its own volume and link when created.
    PlatformOffMeshLink& operator=(const PlatformOffMeshLink& other);
    static const Engine::FieldTable& DesignerFields();

    Engine::Ref<AI_VolumeTrigger> jumpVolume;
    Engine::Ref<Engine::Transform> waitSpot;
    Engine::Ref<PlatformOffMeshLink> nextPlatform;
    Engine::Ref<Engine::Transform> setEndLinkParent;
    bool activated = true;
    /// Checks per second.
    int updateFrequency = 20;
    bool resetWaitPointWhenStrayed = true;
    bool limitEndPositionY = true;
    bool limitYRelative = true;
    float endMaxPositionY = 1.0f;
    float endMinPositionY = 0.0f;
    bool limitHeroesInNextPlatform = true;
    /// Bots wait while the next platform holds this many bots or more.
    int maxHeroesInNextPlatform = 1;
    bool limitLinkByDistance = false;
    float maxLinkDistance = 2.0f;
    /// The start platform's bot volume, from the same object.
    Engine::Ref<AI_VolumeTrigger> Volume;
    /// The link, from the same object.
    Engine::Ref<Engine::OffMeshLink> Link;
    float nextUpdateTimestamp = 0.0f;

    /// Bounds of the end point's height, relative to the start point's with limitYRelative.
    float EndMinY() const;
    float EndMaxY() const;

    /// Decides whether the link may be used and, on a change, switches it and instructs the bots inside.
    virtual void OnUpdate();
    /// Sends one bot to wait, or releases it onto its own route.
    void ApplyLinkAction(AI_Controller* bot);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnEnter(AI_Controller* bot);
    void OnNextPlatformUpdated(AI_Controller* bot);
    void ApplyToAllInside();
    bool NextPlatformCrowded() const;

    Engine::Ref<AI_VolumeTrigger> nextVolume_;
};

} // namespace Vorn::Gameplay
