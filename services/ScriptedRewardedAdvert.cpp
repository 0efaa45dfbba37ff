/*
 * Plays scripted advert outcomes and hands out rewards in a later frame. Show queues the reward
 * action with the current frame number; Deliver, hooked into the player loop for the object's
 * whole lifetime, runs those queued in earlier frames.
 */
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "services/RewardedAdvert.h"

#include <utility>

namespace Services {

ScriptedRewardedAdvert::ScriptedRewardedAdvert()
    : deliver_(Engine::Action<>::Bind<&ScriptedRewardedAdvert::Deliver>(this)) {
    Engine::PlayerLoop::Add(Engine::LoopPoint::BeforeUpdate, deliver_);
}

ScriptedRewardedAdvert::~ScriptedRewardedAdvert() {
    // The loop's action is bound to this object, so it must go before the object does. The
    // installed pointer is cleared only if it still points here, since another advert may have
    // replaced this one.
    Engine::PlayerLoop::Remove(Engine::LoopPoint::BeforeUpdate, deliver_);
    if (Installed() == this) {
        Install(nullptr);
    }
}

void ScriptedRewardedAdvert::SetAvailable(bool available) {
    if (available_ == available) {
        return;
    }
    available_ = available;
    OnAvailabilityChanged.Invoke(available);
}

bool ScriptedRewardedAdvert::Show(Engine::Action<> onRewarded, const std::string& placement) {
    Outcome outcome = Outcome::Completes;
    // An outcome is used up even if the show is then refused because no advert is available.
    if (!script.empty()) {
        outcome = script.front();
        script.pop_front();
    }
    if (!available_ || outcome == Outcome::NotLoaded) {
        Engine::Debug::Log("Ad is not Ready");
        return false;
    }
    shownPlacements.push_back(placement);
    // An advert closed early still counts as shown and returns true, but its reward action is
    // dropped here.
    if (outcome == Outcome::Completes) {
        pending_.push_back({std::move(onRewarded), Engine::Time::frameCount()});
    }
    return true;
}

void ScriptedRewardedAdvert::Deliver() {
    // Rewards earned in an earlier frame; a reward action may show the next advert.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // A show in frame 10 is not due in frame 10 (10 < 10 is false) and becomes due in frame
        // 11.
        if (it->frame < Engine::Time::frameCount()) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Running from a separate list keeps a Show made inside a reward from growing pending_ while
    // it is being walked.
    for (Pending& reward : due) {
        if (reward.onRewarded) {
            Engine::Debug::Guarded([&] { reward.onRewarded(); });
        }
    }
}

} // namespace Services
