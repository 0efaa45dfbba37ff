/*
 * Switches a navigation link on and off and keeps the bots on the start platform in step with it.
 * Update limits the rate, OnUpdate compares the wanted state with the link's own and acts on a
 * difference, and ApplyLinkAction turns the result into an order for one bot. Crowding on the next
 * platform is kept apart: it never switches the link, but makes ApplyLinkAction send bots to wait
 * although the link is on. That is why the next volume's events lead straight to ApplyToAllInside,
 * without passing through OnUpdate.
 */
#include "bots/markup/PlatformOffMeshLink.h"

#include "bots/AI_BehaviourBase.h"
#include "bots/AI_Controller.h"
#include "bots/AI_VolumeTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using BotAction = Engine::Action<AI_Controller*>;

} // namespace

const Engine::FieldTable& PlatformOffMeshLink::DesignerFields() {
    using P = PlatformOffMeshLink;
    static const auto table = Engine::FieldTable()
                                  .Field("jumpVolume", &P::jumpVolume)
                                  .Field("waitSpot", &P::waitSpot)
                                  .Field("nextPlatform", &P::nextPlatform)
                                  .Field("setEndLinkParent", &P::setEndLinkParent)
                                  .Field("activated", &P::activated)
                                  .Field("updateFrequency", &P::updateFrequency)
                                  .Field("resetWaitPointWhenStrayed", &P::resetWaitPointWhenStrayed)
                                  .Field("limitEndPositionY", &P::limitEndPositionY)
                                  .Field("limitYRelative", &P::limitYRelative)
                                  .Field("endMaxPositionY", &P::endMaxPositionY)
                                  .Field("endMinPositionY", &P::endMinPositionY)
                                  .Field("limitHeroesInNextPlatform", &P::limitHeroesInNextPlatform)
                                  .Field("maxHeroesInNextPlatform", &P::maxHeroesInNextPlatform)
                                  .Field("limitLinkByDistance", &P::limitLinkByDistance)
                                  .Field("maxLinkDistance", &P::maxLinkDistance);
    return table;
}

// Volume, Link, the update timestamp and the remembered next volume are left out: they belong to
// the object itself and are set by Awake, Start and Update.
PlatformOffMeshLink& PlatformOffMeshLink::operator=(const PlatformOffMeshLink& other) {
    Behaviour::operator=(other);
    jumpVolume = other.jumpVolume;
    waitSpot = other.waitSpot;
    nextPlatform = other.nextPlatform;
    setEndLinkParent = other.setEndLinkParent;
    activated = other.activated;
    updateFrequency = other.updateFrequency;
    resetWaitPointWhenStrayed = other.resetWaitPointWhenStrayed;
    limitEndPositionY = other.limitEndPositionY;
    limitYRelative = other.limitYRelative;
    endMaxPositionY = other.endMaxPositionY;
    endMinPositionY = other.endMinPositionY;
    limitHeroesInNextPlatform = other.limitHeroesInNextPlatform;
    maxHeroesInNextPlatform = other.maxHeroesInNextPlatform;
    limitLinkByDistance = other.limitLinkByDistance;
    maxLinkDistance = other.maxLinkDistance;
    return *this;
}

float PlatformOffMeshLink::EndMinY() const {
    const Engine::OffMeshLink* link = Link.Get();
    const bool relative = limitYRelative && link != nullptr && link->startTransform;
    // With the start point at height 3 and the limits 0 and 1, the relative bounds are 3 and 4.
    // Without a link or start transform the limits count as world heights.
    return endMinPositionY + (relative ? link->startTransform->position().y : 0.0f);
}

float PlatformOffMeshLink::EndMaxY() const {
    const Engine::OffMeshLink* link = Link.Get();
    const bool relative = limitYRelative && link != nullptr && link->startTransform;
    return endMaxPositionY + (relative ? link->startTransform->position().y : 0.0f);
}

void PlatformOffMeshLink::Awake() {
    Volume = GetComponent<AI_VolumeTrigger>();
    Link = GetComponent<Engine::OffMeshLink>();
    if (AI_VolumeTrigger* volume = Volume.Get()) {
        volume->OnEnter.Add(BotAction::Bind<&PlatformOffMeshLink::OnEnter>(this));
    }
    Engine::OffMeshLink* link = Link.Get();
    if (link == nullptr) {
        return;
    }
    // Both settings measure one end of the link against the other, so the link is told to follow
    // its ends as they move.
    if ((limitEndPositionY && limitYRelative) || limitLinkByDistance) {
        link->autoUpdatePositions = true;
    }
    // Under the new parent the end point moves along with it, for instance with a moving platform.
    if (setEndLinkParent && link->endTransform) {
        link->endTransform->SetParent(setEndLinkParent.Get());
    }
}

void PlatformOffMeshLink::Start() {
    // Read in Start because the next platform fills in its Volume in its own Awake, which may run
    // after this object's Awake.
    const PlatformOffMeshLink* next = nextPlatform.Get();
    AI_VolumeTrigger* volume = next != nullptr ? next->Volume.Get() : nullptr;
    if (volume == nullptr) {
        return;
    }
    // Remembered so that OnDestroy unsubscribes from this very volume, even if nextPlatform has
    // been changed or destroyed since.
    nextVolume_ = volume;
    volume->OnEnter.Add(BotAction::Bind<&PlatformOffMeshLink::OnNextPlatformUpdated>(this));
    volume->OnExit.Add(BotAction::Bind<&PlatformOffMeshLink::OnNextPlatformUpdated>(this));
}

void PlatformOffMeshLink::OnDestroy() {
    if (AI_VolumeTrigger* volume = Volume.Get()) {
        volume->OnEnter.Remove(BotAction::Bind<&PlatformOffMeshLink::OnEnter>(this));
    }
    if (AI_VolumeTrigger* volume = nextVolume_.Get()) {
        volume->OnEnter.Remove(BotAction::Bind<&PlatformOffMeshLink::OnNextPlatformUpdated>(this));
        volume->OnExit.Remove(BotAction::Bind<&PlatformOffMeshLink::OnNextPlatformUpdated>(this));
    }
}

void PlatformOffMeshLink::Update() {
    const float now = Engine::Time::time();
    if (now <= nextUpdateTimestamp) {
        return;
    }
    // A frequency of 20 gives a check every 0.05 s. Zero or a negative value is raised to 1, which
    // avoids a division by zero and gives one check a second.
    nextUpdateTimestamp = now + 1.0f / static_cast<float>(std::max(updateFrequency, 1));
    OnUpdate();
}

void PlatformOffMeshLink::OnUpdate() {
    Engine::OffMeshLink* link = Link.Get();
    // Without both ends there is nothing to measure, so the link and the bots stay as they are.
    if (link == nullptr || !link->startTransform || !link->endTransform) {
        return;
    }
    const Engine::Vector3 start = link->startTransform->position();
    const Engine::Vector3 end = link->endTransform->position();
    bool usable = activated;
    // Both bounds are inclusive: with bounds 3 and 4, an end at exactly 4 still passes. Each test
    // can only turn the link off, never back on against the master switch.
    if (limitEndPositionY && (end.y < EndMinY() || end.y > EndMaxY())) {
        usable = false;
    }
    if (limitLinkByDistance && Engine::Vector3::Distance(start, end) > maxLinkDistance) {
        usable = false;
    }
    // Comparing with the link's own state means bots get orders on a change alone; repeating them
    // at every check would start their wait anew each time.
    if (usable == link->activated()) {
        return;
    }
    // The link must be switched before ApplyToAllInside, since ApplyLinkAction reads the link's
    // state to choose between waiting and going on.
    link->SetActivated(usable);
    if (AI_VolumeTrigger* jump = jumpVolume.Get()) {
        jump->SetEnabled(usable);
    }
    ApplyToAllInside();
}

// With a limit of 1, an empty next platform lets bots cross and one bot on it makes the others
// wait. A limit of 0 or less counts as always full; the clamp keeps a negative number from
// becoming a huge unsigned one. Without a next platform or its volume, nothing is ever crowded.
bool PlatformOffMeshLink::NextPlatformCrowded() const {
    const PlatformOffMeshLink* next = nextPlatform.Get();
    const AI_VolumeTrigger* volume = next != nullptr ? next->Volume.Get() : nullptr;
    // Full at the limit: one more crossing would pass it.
    return limitHeroesInNextPlatform && volume != nullptr &&
           volume->InsideVolume.size() >= static_cast<std::size_t>(std::max(maxHeroesInNextPlatform, 0));
}

void PlatformOffMeshLink::ApplyLinkAction(AI_Controller* bot) {
    const Engine::OffMeshLink* link = Link.Get();
    if (bot == nullptr || link == nullptr) {
        return;
    }
    if (!link->activated() || NextPlatformCrowded()) {
        // Without a wait spot, bots gather at this object's own position.
        const Engine::Vector3 spot = waitSpot ? waitSpot->position() : transform()->position();
        Engine::Routine wait =
            bot->Actions.GoToDestinationAndWait(spot, WaitDuration, resetWaitPointWhenStrayed);
        // Through the behaviour, which may track what its bot is doing.
        if (bot->Behaviour != nullptr) {
            bot->Behaviour->StartAction(std::move(wait));
        } else {
            bot->Actions.StartAction(std::move(wait));
        }
        return;
    }
    // The wait is named as the action to end, and the destination is dropped as well because it
    // may still be the wait spot.
    bot->Actions.TerminateAction(AI_ActionState::GoToDestinationAndWait);
    bot->Movement.UnsetDestination();
}

void PlatformOffMeshLink::ApplyToAllInside() {
    const AI_VolumeTrigger* volume = Volume.Get();
    if (volume == nullptr) {
        return;
    }
    // A bot's new action may not change who is inside, but the list is walked as it stood.
    const std::vector<AI_Controller*> inside = volume->InsideVolume;
    for (AI_Controller* bot : inside) {
        ApplyLinkAction(bot);
    }
}

void PlatformOffMeshLink::OnEnter(AI_Controller* bot) {
    ApplyLinkAction(bot);
}

// The bot that entered or left the next platform is ignored: its move changes the count there, and
// the bots still on this platform are the ones to be told.
void PlatformOffMeshLink::OnNextPlatformUpdated(AI_Controller*) {
    ApplyToAllInside();
}

} // namespace Vorn::Gameplay
