#pragma once
// Walks a brawl bot to the nearest active score point within reach and on to the next one. A point that
// becomes active draws a bot without a point at once, whatever it was doing; a point that is claimed or
// switched off sends its walkers on to the next point or idle.

#include "bots/AI_State.h"
#include "engine/core/Ref.h"

namespace Vorn::Gameplay {

class AI_BrawlBehaviour;
class BrawlPointObject;

class AI_Brawl_CollectPoints : public AI_State<AI_BrawlBehaviour> {
public:
    /// Points farther than this from the bot's pelvis are not worth the walk (15 m, squared).
    static constexpr float ReachSqr = 225.0f;

    explicit AI_Brawl_CollectPoints(AI_BrawlBehaviour* behaviour);

    void OnUpdate() override;
    void Finish() override;
    void Destroy() override;

    /// The active point nearest the bot's pelvis; the first of equals in activation order. None without a
    /// hero or an active point.
    BrawlPointObject* FindNearest() const;
    /// Walks to `point` when it is within reach, making this state current.
    bool TryCollectPoints(BrawlPointObject* point);
    void OnPointActivityChanged(BrawlPointObject* point);

    /// The point being walked to.
    Engine::Ref<BrawlPointObject> target;
};

} // namespace Vorn::Gameplay
