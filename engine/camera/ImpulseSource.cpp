#include "engine/camera/ImpulseSource.h"

#include "engine/camera/ImpulseManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {

void ImpulseSource::GenerateImpulseWithVelocity(const Vector3& velocity) {
    GenerateImpulseAt(transform()->position(), velocity);
}

void ImpulseSource::GenerateImpulseAt(const Vector3& position, const Vector3& velocity) {
    lastVelocity_ = velocity;
    ++emitCount_;
    ImpulseEvent impulse;
    impulse.definition = ImpulseDefinition;
    impulse.velocity = velocity;
    impulse.position = position;
    impulse.startTime = Time::time();
    ImpulseManager::Emit(impulse);
}

} // namespace Engine
