#pragma once
// The rooftop helicopter: it flies only for players with enough finished matches on this device (the
// match history's count, read through IMatchHistory; none counts 0), and while heroes stand under
// it, its downwash pushes their heads and hands outwards, hardest near the centre and not at all at the
// rim. Authority only.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "models/MinMaxFloat.h"

namespace Vorn::Gameplay {

class Hero_VolumeTrigger;
class PathFollowerTrackGroup;

class RooftopHelicopter : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.RooftopHelicopter")
public:
    Engine::Ref<PathFollowerTrackGroup> trackGroup;
    /// A cylinder volume.
    Engine::Ref<Hero_VolumeTrigger> trigger;
    Lumio::Shared::Models::MinMaxFloat windForce{10.0f, 20.0f};
    float windForceDivingMultiplier = 0.1f;
    float windNoiseFrequency = 3.0f;
    float windNoiseAmplitude = 0.3f;
    /// Parts already this fast (m/s) are not pushed further.
    float maxWindVelocity = 15.0f;
    int minAmountOfMatches = 0;

    /// The velocity change for one physics step of a part of a hero whose pelvis is at `pelvis`, for a
    /// downwash round `centre` of the given radius, gust factor and dive state.
    Engine::Vector3 Push(const Engine::Vector3& centre, float radius, const Engine::Vector3& pelvis, float gust,
                         bool diving) const;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void FixedUpdate() override;
};

} // namespace Vorn::Gameplay
