/*
 * Chooses what a hero aims at by scoring other heroes' body parts and loose objects, where the
 * lowest score wins. SetUp ties the driver to its hero, the first Update adds the remaining
 * subscriptions, and later updates repeat the search at an interval. The chosen target is stored
 * until the next search or until it is destroyed. FindHitTarget then decides what a hit lands on,
 * which may be another hero's head. The list of ignored heroes is shared by all drivers.
 */
#include "hero/AimDriver.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/BodyPartController.h"
#include "hero/ControlState.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"

#include <algorithm>
#include <limits>

namespace Vorn::Character {

using PhysicsUtility::BodyOrgan;
using PhysicsUtility::InteractableObject;

namespace {

using InteractableGone = Engine::Action<InteractableObject*>;
using HeroGone = Engine::Action<Hero*>;

// The result is added to a squared distance and the lowest sum wins, so a smaller value makes a
// part more attractive.
float PriorityBonus(InteractableObject::Priority priority) {
    switch (priority) {
    case InteractableObject::Priority::Low:
        return AimDriver::Priority4;
    case InteractableObject::Priority::Medium:
        return AimDriver::Priority6;
    case InteractableObject::Priority::High:
        return AimDriver::Priority8;
    default:
        return 0.0f;
    }
}

// A hero without a status handler counts as not healthy.
bool IsHealthy(const Hero& hero) {
    return hero.Status() != nullptr && hero.Status()->GetHealthState() == HealthState::Healthy;
}

} // namespace

// This subscription is made before the first update, unlike those in FirstFrame, so a hero that
// goes early still takes its driver along.
void AimDriver::Awake() {
    Hero::OnDestroyed.Add(HeroGone::Bind<&AimDriver::OnHeroDestroyed>(this));
}

void AimDriver::SetUp(Hero& owner) {
    hero = &owner;
    gameObject()->SetName("interactable_searcher");
    if (auto breast = owner.BreastPosition()) {
        transform()->SetPosition(*breast);
    }
    transform()->SetParent(owner.transform());
    // The random wait of 1 to 2 seconds spreads the first searches of drivers created together
    // over different frames.
    nextTargetingTime = Engine::Time::time() + Engine::Random::Range(1.0f, 2.0f);
}

void AimDriver::SetTarget(InteractableObject* target) {
    if (target == m_target.Get()) {
        return;
    }
    m_target = target;
    hasTarget_ = target != nullptr;
}

// Runs from the first Update rather than from Awake because it reads the hero that SetUp stores.
// Without a hero, the root id and team keep their initial values.
void AimDriver::FirstFrame() {
    started_ = true;
    if (Hero* owner = hero.Get()) {
        rootInstanceId = owner->transform()->GetInstanceID();
        teamId = BodyParts::TeamOf(*owner);
    }
    IMatchForHero::Get().Subscribe(*this, MatchEvents::PlayerTeamChanged);
    InteractableObject::OnDestroyed.Add(InteractableGone::Bind<&AimDriver::OnInteractableDestroyed>(this));
}

void AimDriver::Update() {
    if (!started_) {
        FirstFrame();
    }
    const float now = Engine::Time::time();
    if (now > nextTargetingTime) {
        FindTargets();
        // The next search is timed from now and not from the missed due time, so a long frame
        // leads to one search and not to several in a row.
        nextTargetingTime = now + SearchInterval;
    }
}

void AimDriver::OnDestroy() {
    // The hero's actions read its driver every step: a driver gone before its hero leaves no dangling
    // pointer behind.
    if (Hero* owner = hero.Get(); owner != nullptr && owner->Targeting == this) {
        // Only a link that still points here is cleared; a newer driver already given to the hero
        // stays in place.
        owner->Targeting = nullptr;
    }
    Hero::OnDestroyed.Remove(HeroGone::Bind<&AimDriver::OnHeroDestroyed>(this));
    IMatchForHero::Get().Unsubscribe(*this);
    InteractableObject::OnDestroyed.Remove(InteractableGone::Bind<&AimDriver::OnInteractableDestroyed>(this));
}

// The arguments are not used: a change for any player makes the driver read its own hero's team
// again.
void AimDriver::OnPlayerTeamChanged(Networking::IPlayerData*, std::uint8_t) {
    if (Hero* owner = hero.Get()) {
        teamId = BodyParts::TeamOf(*owner);
    }
}

void AimDriver::OnInteractableDestroyed(InteractableObject* object) {
    // A reference that already reads as null counts too, so hasTarget_ is cleared even if the
    // target went before its event arrived.
    if (object == m_target.Get() || m_target.Get() == nullptr) {
        m_target = nullptr;
        hasTarget_ = false;
    }
}

void AimDriver::OnHeroDestroyed(Hero* destroyed) {
    if (Engine::Application::isQuitting()) {
        return;
    }
    if (destroyed == hero.Get()) {
        Destroy(gameObject());
    }
    // Every driver hears of every destroyed hero. The first to get here removes the entry and
    // raises the event, and the rest find nothing to remove.
    RemoveFromIgnored(destroyed);
}

// The body's own pelvis transform is preferred. The fallback may be empty, so callers have to
// handle a hero without a position.
std::optional<Engine::Vector3> AimDriver::PelvisOf(const Hero& hero) {
    if (hero.Body.Pelvis.trans != nullptr) {
        return hero.Body.Pelvis.trans->position();
    }
    return hero.PelvisPosition();
}

// A hero without a driver matches no team and is therefore treated as an opponent.
bool AimDriver::SameTeam(const Hero& other, std::uint8_t team) {
    return other.Targeting != nullptr && other.Targeting->teamId == team;
}

void AimDriver::FindTargets() {
    Hero* owner = hero.Get();
    if (owner == nullptr) {
        return;
    }
    // The old target is dropped before the search, so it has no advantage over the others.
    SetTarget(nullptr);
    const Engine::Vector3 p = PelvisOf(*owner).value_or(owner->transform()->position());
    const Engine::Vector3 d =
        owner->Movement.control != nullptr ? owner->Movement.control->direction : Engine::Vector3{};
    const float ownHeight = p.y + 0.5f;
    transform()->SetPosition({p.x, ownHeight, p.z});
    // The search centre lies above the pelvis and is shifted a little along the control direction.
    // A pelvis at (0, 1, 0) with direction (1, 0, 0) gives an own height of 1.5 and a centre of
    // (0.25, 1.9, 0).
    const Engine::Vector3 centre{p.x + 0.25f * d.x, p.y + 0.9f + 0.25f * d.y, p.z + 0.25f * d.z};
    // The multiplier is squared because the limit is compared with squared distances: a radiusSqr
    // of 4 and a multiplier of 1.5 would give 9, a reach of 3.
    const float limit = radiusSqr * radiusMultiplier * radiusMultiplier;
    float best = std::numeric_limits<float>::infinity();
    InteractableObject* chosen = nullptr;

    const std::vector<Hero*>& heroes = Hero::Spawned;
    if (!heroes.empty()) {
        // The scan starts at a random hero and wraps around: with three heroes and a start of 2
        // the order is 2, 0, 1. As equal scores go to the later candidate, this varies who wins a
        // tie.
        const std::size_t start =
            static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(heroes.size())));
        // The count is read again each turn: a handler may change the registry.
        for (std::size_t i = 0; i < heroes.size(); ++i) {
            Hero* other = heroes[(start + i) % heroes.size()];
            if (other == nullptr || other == owner || SameTeam(*other, teamId)) {
                continue;
            }
            const auto pelvis = PelvisOf(*other);
            if (!pelvis) {
                continue;
            }
            // The distance is measured once per hero, to the pelvis. All its parts share it, so
            // within one hero the bonus alone decides which part is chosen.
            const float distance = (*pelvis - centre).SqrMagnitude();
            if (distance > limit || IsIgnored(other)) {
                continue;
            }
            for (const Engine::Ref<BodyPartController>& entry : other->Body.Controllers) {
                BodyPartController* part = entry.Get();
                if (part == nullptr || part->HasProperty(InteractableObject::Property::TargetingIgnore)) {
                    continue;
                }
                // The harmful property overrides the part's own priority and gives it the same
                // bonus as a high one.
                const float bonus = part->HasProperty(InteractableObject::Property::Harmfull)
                                        ? Priority8
                                        : PriorityBonus(part->priority);
                const float score = distance + bonus;
                if (score <= best) {
                    chosen = part;
                    best = score;
                }
            }
        }
    }

    // The second pass keeps the best score of the first, so loose objects compete directly with
    // body parts. The root id test leaves out objects that belong to the driver's own hero.
    for (InteractableObject* object : InteractableObject::SpawnedObjectsOnly.ItemsList) {
        if (object == nullptr || !object->isActiveAndEnabled() ||
            object->HasProperty(InteractableObject::Property::TargetingIgnore) ||
            object->RootInstanceID == rootInstanceId) {
            continue;
        }
        if (object->category != InteractableObject::Category::Other &&
            object->category != InteractableObject::Category::Prop) {
            continue;
        }
        const Engine::Vector3 position = object->transform()->position();
        // Objects more than 2 below the own height are skipped: with a height of 1.5, anything
        // under -0.5.
        if (position.y < ownHeight - 2.0f) {
            continue;
        }
        // The squared radius is taken off so that large objects count as nearer: at distance 3
        // with radius 1 the score is 9 - 1 = 8. It can be negative close by. The range is checked
        // before the bonus is added, so priority does not extend the reach.
        float score = (position - centre).SqrMagnitude() - object->radius * object->radius;
        if (score > limit) {
            continue;
        }
        score += object->priority == InteractableObject::Priority::Low ? PriorityN2 : Priority2;
        if (score <= best) {
            chosen = object;
            best = score;
        }
    }
    // When nothing qualified, chosen is still null and the driver is left without a target.
    SetTarget(chosen);
}

// Gives the stored target itself unless it is an organ of a healthy hero. In that case the hit
// goes to the head of the healthy opponent nearest to the own pelvis, who may be the same hero.
// When it returns false, the out parameter is null.
bool AimDriver::FindHitTarget(InteractableObject*& interactable) const {
    interactable = nullptr;
    InteractableObject* target = m_target.Get();
    if (target == nullptr || target->HasProperty(InteractableObject::Property::CantHit)) {
        return false;
    }
    auto* part = dynamic_cast<BodyPartController*>(target);
    Hero* victim = part != nullptr ? part->hero.Get() : nullptr;
    const bool organ =
        part != nullptr && part->Organ() != BodyOrgan::None && part->Organ() != BodyOrgan::Empty;
    if (!organ || victim == nullptr || IsHealthy(*victim)) {
        interactable = target;
        return true;
    }
    Hero* owner = hero.Get();
    const auto own = owner != nullptr ? PelvisOf(*owner) : std::nullopt;
    // Without a pelvis position of its own, the driver has nothing to measure a redirect from.
    if (!own) {
        return false;
    }
    Hero* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (Hero* other : Hero::Spawned) {
        if (other == nullptr || other == owner || SameTeam(*other, teamId) || !IsHealthy(*other)) {
            continue;
        }
        const auto pelvis = PelvisOf(*other);
        if (!pelvis) {
            continue;
        }
        const float distance = (*pelvis - *own).SqrMagnitude();
        // A hidden hero is no target of a redirect either, nor does a hidden hero redirect.
        if (distance > RedirectRadiusSqr || distance > best || IsIgnored(owner) || IsIgnored(other)) {
            continue;
        }
        // The range test also admits a hero at exactly the best distance, so of two equally near
        // heroes the later one in the registry is kept.
        nearest = other;
        best = distance;
    }
    // A nearest hero without a head controller ends the redirect; the next nearest is not tried.
    if (nearest == nullptr || nearest->Body.Head.controller == nullptr) {
        return false;
    }
    interactable = nearest->Body.Head.controller.Get();
    return true;
}

Engine::Collider* AimDriver::HitTargetCollider() const {
    InteractableObject* hit = nullptr;
    // The call on the left fills hit before the right side tests it, so the order of the two
    // conditions matters.
    return FindHitTarget(hit) && hit != nullptr ? hit->coll.Get() : nullptr;
}

// Gives the collider of the stored target as it is, without the CantHit test or the redirect.
Engine::Collider* AimDriver::TargetCollider() const {
    InteractableObject* target = m_target.Get();
    return target != nullptr ? target->coll.Get() : nullptr;
}

// References whose hero is gone read as null and cannot match, because a null candidate is refused
// first.
bool AimDriver::IsIgnored(const Hero* candidate) {
    return candidate != nullptr &&
           std::any_of(IgnoredHeroes.begin(), IgnoredHeroes.end(),
                       [candidate](const Engine::Ref<Hero>& h) { return h.Get() == candidate; });
}

bool AimDriver::AddToIgnored(Hero* candidate) {
    if (candidate == nullptr || IsIgnored(candidate)) {
        // Refusing duplicates keeps one entry per hero, so a single erase in RemoveFromIgnored is
        // enough.
        return false;
    }
    IgnoredHeroes.emplace_back(candidate);
    SharedUtility::Tools::SafeInvoke(OnIgnoreChanged, candidate, true);
    return true;
}

bool AimDriver::RemoveFromIgnored(Hero* candidate) {
    // Dead references are dropped on every call, even for a null or unknown candidate, and no
    // event is raised for them.
    std::erase_if(IgnoredHeroes, [](const Engine::Ref<Hero>& h) { return h.Get() == nullptr; });
    auto found = std::find_if(IgnoredHeroes.begin(), IgnoredHeroes.end(),
                              [candidate](const Engine::Ref<Hero>& h) { return h.Get() == candidate; });
    if (candidate == nullptr || found == IgnoredHeroes.end()) {
        return false;
    }
    // The entry is erased before the event, so a handler that calls IsIgnored already gets false.
    IgnoredHeroes.erase(found);
    SharedUtility::Tools::SafeInvoke(OnIgnoreChanged, candidate, false);
    return true;
}

} // namespace Vorn::Character
