#pragma once
// A marker at a wall that only swimmers pass: a bot entering its volume whose path heads through the wall
// plane starts swimming, and stops (its weapon back to its previous state) when it leaves the volume.
// Works on the match server only; elsewhere it removes itself and its volume.

#include "bots/markup/VolumeHooks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Vorn::Gameplay {

class AI_Controller;
class AI_VolumeTrigger;

class AI_SwimUnderTheWall : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.AI_SwimUnderTheWall")
public:
    AI_SwimUnderTheWall& operator=(const AI_SwimUnderTheWall& other);
    static const Engine::FieldTable& DesignerFields();

    void OnAiEnter(AI_Controller* ai);
    void OnAiExit(AI_Controller* ai);
    void CheckAI(AI_Controller* ai);
    /// Whether the way from `pelvis` towards `nextCorner` meets the plane through `wallPoint` with the unit
    /// normal `wallNormal` ahead of the bot.
    static bool HeadsThroughWall(const Engine::Vector3& wallNormal, const Engine::Vector3& wallPoint,
                                 const Engine::Vector3& pelvis, const Engine::Vector3& nextCorner);

    Engine::Ref<AI_VolumeTrigger> trigger;
    /// The wall plane's normal in the marker's space; the plane passes through the marker.
    Engine::Vector3 wallDirection{1.0f, 0.0f, 0.0f};
    std::vector<Engine::Ref<AI_Controller>> swimmingAI;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool Swimming(const AI_Controller* ai) const;
    VolumeHooks hooks_;
};

} // namespace Vorn::Gameplay
