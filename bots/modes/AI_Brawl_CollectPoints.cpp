/*
 * Picks the nearest active point, walks to it and picks again when the walk ends or the point
 * changes. `target` and the movement destination belong together: TryCollectPoints sets both and
 * Finish clears both. An empty `target` also tells the activity handler that the bot is free to be
 * drawn in. The handler listens from construction until Destroy, even while another state is
 * current.
 */
#include "bots/modes/AI_Brawl_CollectPoints.h"

#include "bots/modes/AI_BrawlBehaviour.h"
#include "match/modes/brawl/BrawlModeEvents.h"
#include "match/modes/brawl/BrawlPointObject.h"

namespace Vorn::Gameplay {
namespace {

Engine::Action<BrawlPointObject*> ActivityHandler(AI_Brawl_CollectPoints* state) {
    return Engine::Action<BrawlPointObject*>::Bind<&AI_Brawl_CollectPoints::OnPointActivityChanged>(state);
}

} // namespace

AI_Brawl_CollectPoints::AI_Brawl_CollectPoints(AI_BrawlBehaviour* behaviour) : AI_State(behaviour) {
    BrawlModeEvents::OnPointActivityChanged.Add(ActivityHandler(this));
}

BrawlPointObject* AI_Brawl_CollectPoints::FindNearest() const {
    const Character::Hero* hero = BotStateQueries::OwnHero(*Manager());
    if (hero == nullptr) {
        return nullptr;
    }
    const Engine::Vector3 from = BotStateQueries::PelvisOf(*hero);
    BrawlPointObject* best = nullptr;
    float bestSqr = 0.0f;
    for (BrawlPointObject* point : BrawlPointObject::ActivePoints) {
        if (point == nullptr) {
            continue;
        }
        const float sqr = (point->WorldPosition() - from).SqrMagnitude();
        // The first point is taken without comparing, so the starting 0 in `bestSqr` does no harm;
        // after that only a strictly smaller distance replaces it.
        if (best == nullptr || sqr < bestSqr) {
            best = point;
            bestSqr = sqr;
        }
    }
    return best;
}

bool AI_Brawl_CollectPoints::TryCollectPoints(BrawlPointObject* point) {
    // A null point leaves `hero` null too, so the test below returns before it reads the point.
    // Exactly 15 m still counts; 16 m gives 256 and is refused.
    const Character::Hero* hero = point != nullptr ? BotStateQueries::OwnHero(*Manager()) : nullptr;
    if (hero == nullptr || (point->WorldPosition() - BotStateQueries::PelvisOf(*hero)).SqrMagnitude() > ReachSqr) {
        return false;
    }
    // Current first: leaving another state may drop the walk.
    Behaviour->SetState(this);
    target = point;
    Manager()->Movement.SetDestination(point->WorldPosition());
    return true;
}

void AI_Brawl_CollectPoints::OnUpdate() {
    // Drawn here by a point that became active, the state picks its point at once instead of finishing
    // a walk it did not set.
    if (target != nullptr && Manager()->Movement.HasDestination) {
        return;
    }
    // Reached without a point or once the destination is gone. With nothing in reach the bot
    // leaves the state.
    if (!TryCollectPoints(FindNearest())) {
        Behaviour->SetState(nullptr);
    }
}

void AI_Brawl_CollectPoints::Finish() {
    target = nullptr;
    Manager()->Movement.UnsetDestination();
}

void AI_Brawl_CollectPoints::Destroy() {
    BrawlModeEvents::OnPointActivityChanged.Remove(ActivityHandler(this));
    AI_State::Destroy();
}

void AI_Brawl_CollectPoints::OnPointActivityChanged(BrawlPointObject* point) {
    if (point == nullptr || Manager() == nullptr) {
        return;
    }
    // Only the state is switched here; the next OnUpdate chooses the point and checks its
    // distance.
    if (point->IsActive() && target == nullptr && FindNearest() != nullptr) {
        Behaviour->SetState(this);
        return;
    }
    // Changes to other points do not disturb a walk under way.
    if (point == target && !TryCollectPoints(FindNearest())) {
        Behaviour->SetState(nullptr);
    }
}

} // namespace Vorn::Gameplay
