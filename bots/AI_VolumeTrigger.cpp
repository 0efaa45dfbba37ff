/*
 * Tracks which bots have their pelvis inside a volume and raises enter, stay and exit events.
 * Update throttles the work and runs it only on the server; OnUpdate then chooses the candidates,
 * rechecks the bots already inside and looks for new ones. InsideVolume carries the result from
 * one check to the next. Event handlers may change that list in the middle of a pass, so the loops
 * walk copies and test membership again before acting.
 */
#include "bots/AI_VolumeTrigger.h"

#include "bots/AI_Controller.h"
#include "bots/AI_VolumeSegmentManager.h"
#include "bots/BotPelvis.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/Hero.h"
#include "netcode/NetworkServer.h"

#include <algorithm>

namespace Vorn::Gameplay {

// Only settings are copied. The bots inside, the segment and the subscription belong to each
// instance, and copying subscribed_ would make the copy skip its own subscription in Awake.
AI_VolumeTrigger& AI_VolumeTrigger::operator=(const AI_VolumeTrigger& other) {
    Behaviour::operator=(other);
    useSegments = other.useSegments;
    updateFrequency = other.updateFrequency;
    volume = other.volume;
    onStayVolumeThickness = other.onStayVolumeThickness;
    return *this;
}

const Engine::FieldTable& AI_VolumeTrigger::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("useSegments", &AI_VolumeTrigger::useSegments)
                                  .Field("updateFrequency", &AI_VolumeTrigger::updateFrequency)
                                  .Field("volume", &AI_VolumeTrigger::volume)
                                  .Field("onStayVolumeThickness", &AI_VolumeTrigger::onStayVolumeThickness);
    return table;
}

void AI_VolumeTrigger::Awake() {
    // Guards against a second Awake adding the same handlers twice.
    if (!subscribed_) {
        Character::Hero::OnDestroyed.Add(
            Engine::Action<Character::Hero*>::Bind<&AI_VolumeTrigger::OnHeroDestroyed>(this));
        AI_Controller::OnDestroyed.Add(
            Engine::Action<AI_Controller*>::Bind<&AI_VolumeTrigger::OnControllerDestroyed>(this));
        subscribed_ = true;
    }
    volume.UpdateVolumeType();
}

void AI_VolumeTrigger::OnDestroy() {
    if (subscribed_) {
        Character::Hero::OnDestroyed.Remove(
            Engine::Action<Character::Hero*>::Bind<&AI_VolumeTrigger::OnHeroDestroyed>(this));
        AI_Controller::OnDestroyed.Remove(
            Engine::Action<AI_Controller*>::Bind<&AI_VolumeTrigger::OnControllerDestroyed>(this));
        subscribed_ = false;
    }
}

void AI_VolumeTrigger::OnDisable() {
    // No exit event is raised for these bots. If the volume is enabled again, those still inside
    // count as new and enter once more.
    InsideVolume.clear();
}

void AI_VolumeTrigger::OnHeroDestroyed(Character::Hero* hero) {
    // Also drops entries that have lost their controller or hero in some other way. The bots leave
    // without an exit event.
    std::erase_if(InsideVolume, [hero](const AI_Controller* ai) {
        return ai == nullptr || ai->hero.Get() == nullptr || ai->hero.Get() == hero;
    });
}

void AI_VolumeTrigger::OnControllerDestroyed(AI_Controller* ai) {
    std::erase(InsideVolume, ai);
}

void AI_VolumeTrigger::Update() {
    if (!Netcode::NetworkServer::active()) {
        return;
    }
    const float now = Engine::Time::time();
    if (now < nextCheckTime) {
        return;
    }
    // updateFrequency is in checks per second: 10 gives 0.1 s, while 0 or a negative value is
    // raised to 1 and gives 1 s. It is worked out at each check, so a changed setting applies from
    // the next one.
    updateDelay = 1.0f / static_cast<float>(std::max(updateFrequency, 1));
    nextCheckTime = now + updateDelay;
    OnUpdate();
}

const std::vector<AI_Controller*>& AI_VolumeTrigger::Candidates() const {
    // Without a segment every spawned bot is a candidate. The result refers to a live list, so
    // copy it before running code that could change it.
    if (hasSegment && segment != nullptr) {
        return segment->InsideSegment;
    }
    return AI_Controller::Spawned;
}

void AI_VolumeTrigger::OnUpdate() {
    // The segment comes first because Candidates depends on it. Stay runs before enter, so a bot
    // that enters in this check gets its first stay event in the next. Stay also runs when there
    // are no candidates, since bots inside may still have to exit.
    CheckSegment();
    CheckOnStay();
    IsLive = !Candidates().empty();
    if (IsLive) {
        CheckOnEnter();
    }
}

void AI_VolumeTrigger::CheckSegment() {
    if (!useSegments) {
        // Forgets the held segment, so switching useSegments back on starts with a fresh lookup.
        hasSegment = false;
        segment = nullptr;
        return;
    }
    // A world-space volume never moves; a local one is looked up again once its centre leaves the cube.
    if (hasSegment && segment != nullptr && (!volume.localSpace || segment->volume.IsInside(Center()))) {
        return;
    }
    segment = AI_VolumeSegmentManager::Inst()->Get(Center());
    hasSegment = segment != nullptr;
}

bool AI_VolumeTrigger::Contains(const AI_Controller* ai) const {
    return std::find(InsideVolume.begin(), InsideVolume.end(), ai) != InsideVolume.end();
}

void AI_VolumeTrigger::CheckOnStay() {
    if (InsideVolume.empty()) {
        return;
    }
    // Taken out while in use, so a volume checked from a handler works on a list of its own.
    std::vector<AI_Controller*> left = std::move(ReusableList);
    left.clear();
    // Walks a copy because stay handlers can shrink InsideVolume during the loop.
    for (AI_Controller* ai : std::vector<AI_Controller*>(InsideVolume)) {
        // A handler may have disabled the volume or destroyed a hero since the list was taken.
        if (!Contains(ai)) {
            continue;
        }
        // Staying is tested with onStayVolumeThickness and entering without it, so the border for
        // leaving can differ from the one for entering. A bot that no longer has a pelvis fails
        // the test and exits.
        if (IsInside(*ai, 0.0f, onStayVolumeThickness)) {
            OnVolumeStay(ai);
        } else {
            left.push_back(ai);
        }
    }
    for (AI_Controller* ai : left) {
        // An earlier exit handler may already have emptied the list, so the event is raised only
        // if the bot was still in it. The bot is removed first, and its handler sees the list
        // without it.
        if (std::erase(InsideVolume, ai) > 0) {
            OnVolumeExit(ai);
        }
    }
    left.clear();
    // Given back with its capacity, so later checks need not allocate again.
    ReusableList = std::move(left);
}

void AI_VolumeTrigger::CheckOnEnter() {
    // A copy: enter handlers may start actions that change the registry or the segment's set.
    for (AI_Controller* ai : std::vector<AI_Controller*>(Candidates())) {
        // Contains keeps bots that are already inside from entering twice; the geometric test
        // comes last.
        if (ai == nullptr || ai->hero.Get() == nullptr || Contains(ai) || !IsInside(*ai)) {
            continue;
        }
        // Listed before the event, so if the handler destroys the hero, OnHeroDestroyed can take
        // the bot out again.
        InsideVolume.push_back(ai);
        OnVolumeEnter(ai);
    }
}

void AI_VolumeTrigger::OnVolumeEnter(AI_Controller* ai) {
    SharedUtility::Tools::SafeInvoke(OnEnter, ai);
}
void AI_VolumeTrigger::OnVolumeStay(AI_Controller* ai) {
    SharedUtility::Tools::SafeInvoke(OnStay, ai);
}
void AI_VolumeTrigger::OnVolumeExit(AI_Controller* ai) {
    SharedUtility::Tools::SafeInvoke(OnExit, ai);
}

bool AI_VolumeTrigger::IsInside(const AI_Controller& ai) const {
    const std::optional<Engine::Vector3> pelvis = BotPelvis(ai);
    // A bot without a pelvis counts as outside.
    return pelvis && IsInside(*pelvis);
}

bool AI_VolumeTrigger::IsInside(const AI_Controller& ai, float radius, float thickness) const {
    const std::optional<Engine::Vector3> pelvis = BotPelvis(ai);
    return pelvis && IsInside(*pelvis, radius, thickness);
}

bool AI_VolumeTrigger::IsInside(const Engine::Vector3& position) const {
    return volume.IsInside(*transform(), position);
}

bool AI_VolumeTrigger::IsInside(const Engine::Vector3& position, float targetRadius,
                                float volumeThickness) const {
    return volume.IsInside(*transform(), position, targetRadius, volumeThickness);
}

Engine::Vector3 AI_VolumeTrigger::Center() const {
    // CheckSegment uses this point to choose the cube, so a subclass that places its volume away
    // from the transform has to override it.
    return transform()->position();
}

} // namespace Vorn::Gameplay
