/*
 * Keeps lists of the bots near fixed world cubes, for volumes to use as candidates. Get finds or
 * creates the cube for a point, and a throttled Update refreshes every cube's list from the
 * registry of spawned bots. Between refreshes, the destroyed events of heroes and controllers take
 * bots out, because the lists hold plain pointers. All segments share one scratch list, so their
 * refreshes must not be nested.
 */
#include "bots/AI_VolumeSegmentManager.h"

#include "bots/AI_Controller.h"
#include "bots/BotPelvis.h"
#include "engine/core/Time.h"
#include "hero/Hero.h"
#include "netcode/NetworkServer.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Gameplay {
namespace {

bool NearBox(const BoxVolume& box, const AI_Controller& ai) {
    const std::optional<Engine::Vector3> pelvis = BotPelvis(ai);
    // A bot without a pelvis is never near. The margin lets neighbouring lists overlap: a cube
    // from -15 to 15 takes bots up to 25 on each axis.
    return pelvis && box.IsInside(*pelvis, AI_VolumeSegmentManager::NodeThickness);
}

// A hero reads as gone already while its destroyed event runs.
bool HeroGone(const AI_Controller* ai) {
    const Character::Hero* hero = ai != nullptr ? ai->hero.Get() : nullptr;
    return hero == nullptr || hero->IsBeingDestroyed();
}

} // namespace

bool AI_Segment::Contains(const AI_Controller* ai) const {
    return std::find(InsideSegment.begin(), InsideSegment.end(), ai) != InsideSegment.end();
}

void AI_Segment::Update() {
    // Leavers are collected first and erased afterwards, since erasing inside the loop would
    // invalidate its iterator.
    toRemove.clear();
    for (AI_Controller* ai : InsideSegment) {
        if (HeroGone(ai) || !NearBox(volume, *ai)) {
            toRemove.push_back(ai);
        }
    }
    for (AI_Controller* ai : toRemove) {
        std::erase(InsideSegment, ai);
    }
    toRemove.clear();
    for (AI_Controller* ai : AI_Controller::Spawned) {
        // HeroGone comes first to skip bots without a live hero, and Contains keeps a bot from
        // being listed twice.
        if (!HeroGone(ai) && !Contains(ai) && NearBox(volume, *ai)) {
            InsideSegment.push_back(ai);
        }
    }
}

void AI_Segment::RemoveNulls() {
    if (InsideSegment.empty()) {
        return;
    }
    toRemove.clear();
    for (AI_Controller* ai : InsideSegment) {
        // Distance is not tested here; bots that merely walked away stay until the next Update.
        if (HeroGone(ai)) {
            toRemove.push_back(ai);
        }
    }
    for (AI_Controller* ai : toRemove) {
        std::erase(InsideSegment, ai);
    }
    toRemove.clear();
}

AI_Segment* AI_VolumeSegmentManager::Get(const Engine::Vector3& position) {
    for (const std::unique_ptr<AI_Segment>& segment : segments) {
        if (segment != nullptr && segment->volume.IsInside(position)) {
            return segment.get();
        }
    }
    // Halves round to the even index, so a point on a border of a fresh cube goes to the even cube.
    const auto cell = [](float value, float size) { return std::nearbyint(value / size) * size; };
    // For x = 40, 40 / 30 rounds to 1, so the centre is 30 and the cube spans 15 to 45. For x =
    // -20 the centre is -30 and the span -45 to -15.
    const Engine::Vector3 centre(cell(position.x, NodeSize.x), cell(position.y, NodeSize.y),
                                 cell(position.z, NodeSize.z));
    // The new segment has no bots yet; its list fills at the manager's next refresh.
    auto segment = std::make_unique<AI_Segment>();
    segment->volume.min = centre - NodeSize / 2.0f;
    segment->volume.max = centre + NodeSize / 2.0f;
    // Held by unique_ptr so that the address handed out stays valid when the vector grows.
    segments.push_back(std::move(segment));
    return segments.back().get();
}

void AI_VolumeSegmentManager::Awake() {
    MonoSingletonCreatable::Awake();
    // An instance already being destroyed after the base Awake must not subscribe to the events.
    if (isBeingDestroyed) {
        return;
    }
    Character::Hero::OnDestroyed.Add(
        Engine::Action<Character::Hero*>::Bind<&AI_VolumeSegmentManager::OnHeroDestroyed>(this));
    AI_Controller::OnDestroyed.Add(
        Engine::Action<AI_Controller*>::Bind<&AI_VolumeSegmentManager::OnControllerDestroyed>(this));
}

void AI_VolumeSegmentManager::OnDestroy() {
    Character::Hero::OnDestroyed.Remove(
        Engine::Action<Character::Hero*>::Bind<&AI_VolumeSegmentManager::OnHeroDestroyed>(this));
    AI_Controller::OnDestroyed.Remove(
        Engine::Action<AI_Controller*>::Bind<&AI_VolumeSegmentManager::OnControllerDestroyed>(this));
    MonoSingletonCreatable::OnDestroy();
}

void AI_VolumeSegmentManager::Update() {
    if (!Netcode::NetworkServer::active()) {
        return;
    }
    const float now = Engine::Time::time();
    if (now <= nextCheckTime) {
        return;
    }
    nextCheckTime = now + 0.1f;
    // Runs backwards, so erasing an entry shifts only those already visited.
    for (std::size_t i = segments.size(); i-- > 0;) {
        if (segments[i] == nullptr) {
            segments.erase(segments.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            segments[i]->Update();
        }
    }
}

// The hero itself isn't needed: it already reads as gone while its event runs, so RemoveNulls
// finds its bot.
void AI_VolumeSegmentManager::OnHeroDestroyed(Character::Hero*) {
    for (const std::unique_ptr<AI_Segment>& segment : segments) {
        if (segment != nullptr) {
            segment->RemoveNulls();
        }
    }
}

void AI_VolumeSegmentManager::OnControllerDestroyed(AI_Controller* ai) {
    for (const std::unique_ptr<AI_Segment>& segment : segments) {
        if (segment != nullptr) {
            // Compares the pointer only and never reads through it, so it works while the
            // controller is being torn down.
            std::erase(segment->InsideSegment, ai);
        }
    }
}

} // namespace Vorn::Gameplay
