// Contact and trigger events: each step's touching pairs compared with the last step's.

#include "engine/physics/WorldEvents.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Convert.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldBullet.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Engine::Detail {

namespace {

enum class Phase { Enter, Stay, Exit };

template <class F>
void Guard(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

/// The objects that hear about a collider's contacts: a collision goes to its body's object (its own
/// without a body), a trigger to both its own and its body's.
std::vector<Ref<Behaviour>> Listeners(Collider& collider, bool trigger) {
    std::vector<Ref<Behaviour>> result;
    std::vector<Behaviour*> found;
    Rigidbody* body = collider.attachedRigidbody();
    if (trigger || body == nullptr) {
        collider.gameObject()->GetComponents(found);
        for (Behaviour* b : found) {
            result.emplace_back(b);
        }
    }
    if (body != nullptr && (!trigger || body->gameObject() != collider.gameObject())) {
        body->gameObject()->GetComponents(found);
        for (Behaviour* b : found) {
            result.emplace_back(b);
        }
    }
    return result;
}

Collision MakeCollision(Collider& other, const std::vector<ContactPoint>& points, bool flip,
                        const Vector3& relativeVelocity, const Vector3& impulse) {
    Collision c;
    c.collider = &other;
    c.rigidbody = other.attachedRigidbody();
    c.transform = c.rigidbody != nullptr ? c.rigidbody->transform() : other.transform();
    c.gameObject = c.transform->gameObject();
    c.relativeVelocity = relativeVelocity;
    c.impulse = impulse;
    c.contacts = points;
    if (flip) {
        for (ContactPoint& p : c.contacts) {
            p.normal = -p.normal;
            std::swap(p.thisCollider, p.otherCollider);
        }
    }
    return c;
}

void Deliver(const EventRecord& record, Phase phase) {
    Collider* a = record.a.Get();
    Collider* b = record.b.Get();
    if (a == nullptr || b == nullptr) {
        return;
    }
    const auto listenersA = Listeners(*a, record.trigger);
    const auto listenersB = Listeners(*b, record.trigger);
    if (listenersA.empty() && listenersB.empty()) {
        return; // most touching parts have nobody listening: no copies of their contacts
    }
    if (record.trigger) {
        auto raise = [&](const std::vector<Ref<Behaviour>>& listeners, const Ref<Collider>& other) {
            for (const auto& ref : listeners) {
                Behaviour* behaviour = ref.Get();
                Collider* o = other.Get();
                if (behaviour == nullptr || o == nullptr) {
                    continue;
                }
                Guard([&] {
                    switch (phase) {
                    case Phase::Enter:
                        BehaviourHooks::TriggerEnter(*behaviour, o);
                        break;
                    case Phase::Stay:
                        BehaviourHooks::TriggerStay(*behaviour, o);
                        break;
                    case Phase::Exit:
                        BehaviourHooks::TriggerExit(*behaviour, o);
                        break;
                    }
                });
            }
        };
        raise(listenersA, record.b);
        raise(listenersB, record.a);
        return;
    }
    const Collision forA =
        listenersA.empty()
            ? Collision{}
            : MakeCollision(*b, record.points, false, record.velocityB - record.velocityA, record.impulse);
    const Collision forB =
        listenersB.empty()
            ? Collision{}
            : MakeCollision(*a, record.points, true, record.velocityA - record.velocityB, -record.impulse);
    auto raise = [&](const std::vector<Ref<Behaviour>>& listeners, const Collision& collision) {
        for (const auto& ref : listeners) {
            Behaviour* behaviour = ref.Get();
            if (behaviour == nullptr) {
                continue;
            }
            Guard([&] {
                switch (phase) {
                case Phase::Enter:
                    BehaviourHooks::CollisionEnter(*behaviour, collision);
                    break;
                case Phase::Stay:
                    BehaviourHooks::CollisionStay(*behaviour, collision);
                    break;
                case Phase::Exit:
                    BehaviourHooks::CollisionExit(*behaviour, collision);
                    break;
                }
            });
        }
    };
    raise(listenersA, forA);
    raise(listenersB, forB);
}

PairKey KeyOf(const EventRecord& record) {
    return {record.a.Get(), record.b.Get()};
}

} // namespace

void PhysicsWorld::CollectAndDeliverEvents() {
    DeliverJointBreaks();
    // Reads the colliders' state directly: nothing may rebuild the world while its manifolds are walked.
    auto StepVelocity = [](const Collider& c) {
        const Rigidbody* body = c.host_;
        return body != nullptr ? body->stepStartVelocity_ : Vector3::zero;
    };
    // The step is shared with whoever delivers it: a handler may reset the world, and the rest of the
    // step's events still go out.
    auto step = std::make_shared<EventStep>();
    std::vector<EventRecord>& current = step->records;
    std::unordered_map<PairKey, std::size_t, PairHash>& index = step->index;
    if (previous_) {
        current.reserve(previous_->records.size());
        index.reserve(previous_->records.size());
    }
    if (bullet_) {
        btDispatcher& dispatcher = *bullet_->world->getDispatcher();
        const int manifolds = dispatcher.getNumManifolds();
        for (int m = 0; m < manifolds; ++m) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
            const btCollisionObject* o0 = manifold.getBody0();
            const btCollisionObject* o1 = manifold.getBody1();
            const bool trigger = o0->hasContactResponse() == false || o1->hasContactResponse() == false;
            for (int p = 0; p < manifold.getNumContacts(); ++p) {
                const btManifoldPoint& point = manifold.getContactPoint(p);
                Collider* c0 = ColliderOf(o0, point.m_index0);
                Collider* c1 = ColliderOf(o1, point.m_index1);
                if (c0 == nullptr || c1 == nullptr || c0 == c1) {
                    continue;
                }
                const float threshold = trigger ? 0.0f : std::max(c0->contactOffset_, c1->contactOffset_);
                if (point.getDistance() > threshold) {
                    continue;
                }
                const bool flip = c0->GetInstanceID() > c1->GetInstanceID();
                Collider* a = flip ? c1 : c0;
                Collider* b = flip ? c0 : c1;
                const auto [slot, added] = index.try_emplace(PairKey{a, b}, current.size());
                if (added) {
                    EventRecord record;
                    record.a = a;
                    record.b = b;
                    record.trigger = trigger || a->isTrigger_ || b->isTrigger_;
                    record.velocityA = StepVelocity(*a);
                    record.velocityB = StepVelocity(*b);
                    current.push_back(std::move(record));
                }
                EventRecord* at = &current[slot->second];
                if (at->trigger) {
                    continue;
                }
                // Bullet's normal points from body 1 towards body 0.
                Vector3 normal = FromBt(point.m_normalWorldOnB);
                if (flip) {
                    normal = -normal;
                }
                ContactPoint contact;
                contact.point = FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
                contact.normal = normal;
                contact.thisCollider = a;
                contact.otherCollider = b;
                contact.separation = point.getDistance();
                at->points.push_back(contact);
                at->impulse += normal * point.getAppliedImpulse();
            }
        }
    }
    const std::shared_ptr<const EventStep> last = std::move(previous_);
    // A pair touched last step when its record there still names the same two live colliders.
    auto touchedBefore = [&last](const PairKey& key) {
        if (!last) {
            return false;
        }
        const auto found = last->index.find(key);
        return found != last->index.end() && KeyOf(last->records[found->second]) == key;
    };
    std::vector<std::pair<const EventRecord*, Phase>> order;
    order.reserve(current.size());
    for (const EventRecord& r : current) {
        order.emplace_back(&r, touchedBefore(KeyOf(r)) ? Phase::Stay : Phase::Enter);
    }
    std::vector<const EventRecord*> exits;
    if (last) {
        for (const EventRecord& p : last->records) {
            if (p.a.Get() == nullptr || p.b.Get() == nullptr || !p.a->registered_ || !p.b->registered_) {
                continue; // a collider that left the simulation sends no exit
            }
            if (index.count(KeyOf(p)) == 0) {
                exits.push_back(&p);
            }
        }
    }
    previous_ = step;
    for (const auto& [record, phase] : order) {
        Deliver(*record, phase);
    }
    for (const EventRecord* record : exits) {
        Deliver(*record, Phase::Exit);
    }
}

} // namespace Engine::Detail
