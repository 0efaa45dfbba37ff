#pragma once
// A bot presence volume: on the authority only, at its update frequency, it tests the pelvis of the bots
// near it (those of its level segment, or every bot without segments) against a designer-shaped volume
// and keeps the bots inside in the order they entered, raising enter once, stay at each check and exit
// once. A bot whose hero is destroyed, or every bot when the volume is disabled, is forgotten without an
// exit event. Main thread.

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

class AI_Controller;
class AI_Segment;

class AI_VolumeTrigger : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.AI_VolumeTrigger")
public:
    AI_VolumeTrigger() = default;
    /// A copy takes the designer's settings, no bots, no segment and no handlers.
    AI_VolumeTrigger& operator=(const AI_VolumeTrigger& other);
    static const Engine::FieldTable& DesignerFields();

    bool useSegments = true;
    int updateFrequency = 30;
    GenericVolume volume;
    float onStayVolumeThickness = 0.0f;
    /// There are bots in the volume's segment (or anywhere, without one).
    bool IsLive = false;
    /// In the order the bots entered.
    std::vector<AI_Controller*> InsideVolume;
    Engine::Event<AI_Controller*> OnEnter;
    Engine::Event<AI_Controller*> OnStay;
    Engine::Event<AI_Controller*> OnExit;
    bool hasSegment = false;
    /// Owned by the segment manager, which keeps its segments as long as it lives.
    AI_Segment* segment = nullptr;
    float nextCheckTime = 0.0f;
    /// Seconds between checks.
    float updateDelay = 0.0f;

    bool Contains(const AI_Controller* ai) const;

    /// The point the segment is looked up for: the object's position.
    virtual Engine::Vector3 Center() const;
    virtual void OnUpdate();
    virtual void CheckOnStay();
    virtual void CheckOnEnter();
    virtual void OnVolumeEnter(AI_Controller* ai);
    virtual void OnVolumeStay(AI_Controller* ai);
    virtual void OnVolumeExit(AI_Controller* ai);
    virtual void CheckSegment();
    /// Whether the pelvis of the bot's hero is inside; false without a hero or pelvis.
    virtual bool IsInside(const AI_Controller& ai) const;
    virtual bool IsInside(const AI_Controller& ai, float radius, float thickness) const;
    virtual bool IsInside(const Engine::Vector3& position) const;
    virtual bool IsInside(const Engine::Vector3& position, float targetRadius, float volumeThickness) const;

    /// Scratch list shared by every volume's exit pass; empty between checks.
    static inline std::vector<AI_Controller*> ReusableList;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The bots a check looks at: the segment's, or every registered bot.
    const std::vector<AI_Controller*>& Candidates() const;

private:
    void OnHeroDestroyed(Character::Hero* hero);
    /// The list holds plain pointers: a destroyed bot leaves it at once.
    void OnControllerDestroyed(AI_Controller* ai);
    bool subscribed_ = false;
};

} // namespace Vorn::Gameplay
