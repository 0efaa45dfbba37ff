#pragma once
// Splits the world into 30 m cubes and keeps, for each cube a bot volume asked for, the bots near it, so
// that each volume tests only nearby bots. Segments are made on demand and kept while the manager lives;
// their sets are refreshed at most ten times a second while the match server runs. A bot may belong to
// several neighbouring segments.

#include "engine/math/Vector3.h"
#include "foundation/core/MonoSingletonCreatable.h"
#include "foundation/gameplay/BoxVolume.h"

#include <memory>
#include <vector>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class AI_Controller;

class AI_Segment {
public:
    BoxVolume volume;
    /// The bots whose pelvis lies within the box grown by NodeThickness, in the order they came near.
    std::vector<AI_Controller*> InsideSegment;

    bool Contains(const AI_Controller* ai) const;
    /// Drops the bots that are gone or no longer near, then takes in every registered bot that is near.
    void Update();
    /// Drops the bots whose hero is gone.
    void RemoveNulls();

    /// Scratch set shared by every segment; empty between refreshes.
    static inline std::vector<AI_Controller*> toRemove;
};

class AI_VolumeSegmentManager : public SharedUtility::MonoSingletonCreatable<AI_VolumeSegmentManager> {
    ENGINE_TYPE("Vorn.Gameplay.AI_VolumeSegmentManager")
public:
    AI_VolumeSegmentManager() = default;
    /// A copy starts without segments: they are made for the volumes of its own scene.
    AI_VolumeSegmentManager& operator=(const AI_VolumeSegmentManager& other) {
        MonoSingletonCreatable::operator=(other);
        return *this;
    }

    static inline const Engine::Vector3 NodeSize{30.0f, 30.0f, 30.0f};
    static constexpr float NodeThickness = 10.0f;

    /// In the order they were made; never null entries once made here.
    std::vector<std::unique_ptr<AI_Segment>> segments;
    float nextCheckTime = 0.0f;

    /// The first segment whose box holds `position` (corners included), else a new one for its cube.
    AI_Segment* Get(const Engine::Vector3& position);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnHeroDestroyed(Character::Hero* hero);
    /// The sets hold plain pointers: a destroyed bot leaves them at once.
    void OnControllerDestroyed(AI_Controller* ai);
};

} // namespace Vorn::Gameplay
