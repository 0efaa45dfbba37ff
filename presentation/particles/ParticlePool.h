#pragma once
// A pool of particle systems made from one template, grown on demand and never shrunk: a stopped system is
// handed out again, a destroyed one leaves the pool at the next take. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/assets/ResourceKinds.h"

#include <vector>

namespace Engine {
class ParticleSystem;
class Transform;
} // namespace Engine

namespace Vorn::Gameplay::Other {

class ParticlePool {
public:
    ParticlePool() = default;
    /// A pool of a template made at run time (a Super's own effect).
    explicit ParticlePool(Engine::ParticleSystem* original);

    /// The designer's template, loaded from the resources on first use.
    SharedUtility::ParticleSystemResource template_;
    /// Handed-out and idle systems, in creation order.
    std::vector<Engine::Ref<Engine::ParticleSystem>> pool;

    /// The template: the one given at creation, else the resource; null when neither names one.
    Engine::ParticleSystem* Template();
    bool HasTemplate() const { return given_ || template_.IsSet(); }

    /// The first idle system, or a new copy of the template at the template's own place, unparented;
    /// unplayed. Null without a template.
    Engine::ParticleSystem* Get();
    /// Get(), then scaled from the template's local scale, hung under `parent` keeping its world pose,
    /// and moved to `position`.
    Engine::ParticleSystem* Get(const Engine::Vector3& position, Engine::Transform* parent, float scale);

    static const Engine::FieldTable& DesignerFields();

private:
    Engine::Ref<Engine::ParticleSystem> given_;
};

} // namespace Vorn::Gameplay::Other
