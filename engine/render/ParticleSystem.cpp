#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/NullRenderLog.h"
#include "engine/render/RenderLoop.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
std::vector<ParticleSystem*>& Systems() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}

std::uint32_t NextSeed() {
    static std::uint32_t counter = 0x9E3779B9u;
    counter = counter * 1664525u + 1013904223u;
    return counter != 0 ? counter : 1u;
}

const Vector3 kGravity{0.0f, -9.81f, 0.0f};
} // namespace

ParticleSystem::ParticleSystem() : seed_(NextSeed()), random_(seed_) {}

ParticleSystem& ParticleSystem::operator=(const ParticleSystem& other) {
    Component::operator=(other);
    main_ = other.main_;
    emission_ = other.emission_;
    shape_ = other.shape_;
    colorOverLifetime_ = other.colorOverLifetime_;
    return *this;
}

const FieldTable& ParticleSystem::DesignerFields() {
    static const auto main = FieldTable()
                                 .Field("duration", &MainModule::duration)
                                 .Field("loop", &MainModule::loop)
                                 .Field("playOnAwake", &MainModule::playOnAwake)
                                 .Field("maxParticles", &MainModule::maxParticles);
    static const auto table = FieldTable().Embed(&ParticleSystem::main_, main);
    return table;
}

void ParticleSystem::Awake() {
    RenderLoop::EnsureInstalled();
    Systems().push_back(this);
}

void ParticleSystem::OnEnable() {
    if (main_.playOnAwake && state_ == State::Stopped) {
        Play(false);
    }
}

void ParticleSystem::OnDestroy() {
    auto& systems = Systems();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

void ParticleSystem::Record(const std::string& what) const {
    NullRenderLog::Record(what + name());
}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& action) {
    if (!withChildren || gameObject() == nullptr) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        action(*system);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        if (s.state_ == State::Paused) {
            s.state_ = State::Playing;
        } else if (s.state_ == State::Stopped || !s.emitting_) {
            s.state_ = State::Playing;
            s.time_ = 0.0f;
            s.emitCarry_ = 0.0f;
        }
        s.emitting_ = true;
        s.Record("play ");
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& s) {
        s.emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            s.particles_.clear();
            s.state_ = State::Stopped;
            s.Record("stop and clear ");
        } else {
            if (s.particles_.empty() || s.state_ == State::Paused) {
                s.state_ = s.particles_.empty() ? State::Stopped : State::Playing;
            }
            s.Record("stop ");
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        if (s.state_ == State::Playing) {
            s.state_ = State::Paused;
        }
        s.Record("pause ");
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        s.particles_.clear();
        s.Record("clear ");
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& s) { return s.state_ != State::Stopped || !s.particles_.empty(); };
    if (!withChildren || gameObject() == nullptr) {
        return alive(*this);
    }
    const auto children = gameObject()->GetComponentsInChildren<ParticleSystem>(true);
    return std::any_of(children.begin(), children.end(), [&](const ParticleSystem* s) { return alive(*s); });
}

float ParticleSystem::Random01() {
    // xorshift32: cheap, and separate from the gameplay generator.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    return static_cast<float>(random_ >> 8) / 16777216.0f;
}

void ParticleSystem::EmitOne(const EmitParams* params) {
    if (static_cast<int>(particles_.size()) >= main_.maxParticles) {
        return;
    }
    Particle p;
    // Shape: a start offset and a direction in the system's local frame.
    Vector3 offset;
    Vector3 direction = Vector3::forward;
    if (shape_.enabled) {
        const float r = shape_.radius;
        switch (shape_.shapeType) {
        case ParticleSystemShapeType::Sphere:
        case ParticleSystemShapeType::Hemisphere: {
            Vector3 d(Random01() * 2.0f - 1.0f, Random01() * 2.0f - 1.0f, Random01() * 2.0f - 1.0f);
            if (shape_.shapeType == ParticleSystemShapeType::Hemisphere) {
                d.z = std::abs(d.z);
            }
            direction = d.SqrMagnitude() > 1e-6f ? Vector3::Normalize(d) : Vector3::forward;
            offset = direction * (r * Random01());
            break;
        }
        case ParticleSystemShapeType::Cone:
        case ParticleSystemShapeType::Circle: {
            const float angle = Random01() * 2.0f * Mathf::PI;
            const float distance = r * std::sqrt(Random01());
            offset = Vector3(std::cos(angle) * distance, std::sin(angle) * distance, 0.0f);
            if (shape_.shapeType == ParticleSystemShapeType::Cone) {
                const float spread = r > 0.0f ? distance / r : 0.0f;
                const float tilt = std::tan(shape_.angle * Mathf::Deg2Rad) * spread;
                const Vector3 out = distance > 0.0f ? offset / distance : Vector3::zero;
                direction = Vector3::Normalize(Vector3::forward + out * tilt);
            } else {
                direction = distance > 0.0f ? offset / distance : Vector3::right;
            }
            break;
        }
        case ParticleSystemShapeType::Box:
            offset = Vector3(Random01() - 0.5f, Random01() - 0.5f, Random01() - 0.5f) * (2.0f * r);
            break;
        }
    }
    const float speed = main_.startSpeed.Evaluate(Random01()) * main_.startSpeedMultiplier;
    p.startLifetime = main_.startLifetime.Evaluate(Random01()) * main_.startLifetimeMultiplier;
    if (main_.startSize3D) {
        p.startSize3D = Vector3(main_.startSizeX.Evaluate(Random01()) * main_.startSizeXMultiplier,
                                main_.startSizeY.Evaluate(Random01()) * main_.startSizeYMultiplier,
                                main_.startSizeZ.Evaluate(Random01()) * main_.startSizeZMultiplier);
        p.startSize = p.startSize3D.x;
    } else {
        p.startSize = main_.startSize.Evaluate(Random01()) * main_.startSizeMultiplier;
        p.startSize3D = Vector3(p.startSize, p.startSize, p.startSize);
    }
    p.rotation3D = Vector3(0.0f, 0.0f, main_.startRotation.Evaluate(Random01()));
    p.startColor = main_.startColor.Evaluate(Random01());
    p.randomSeed = static_cast<std::uint32_t>(Random01() * 4294967040.0f);

    const bool world = main_.simulationSpace == ParticleSystemSimulationSpace::World;
    const Transform* t = transform();
    if (world && t != nullptr) {
        p.position = t->TransformPoint(offset);
        p.velocity = t->TransformDirection(direction) * speed;
    } else {
        p.position = offset;
        p.velocity = direction * speed;
    }

    if (params != nullptr) {
        if (params->position) {
            p.position = *params->position + (params->applyShapeToPosition ? offset : Vector3::zero);
        }
        if (params->velocity) {
            p.velocity = *params->velocity;
        }
        if (params->rotation3D) {
            p.rotation3D = *params->rotation3D;
        }
        if (params->angularVelocity3D) {
            p.angularVelocity3D = *params->angularVelocity3D;
        }
        if (params->startSize) {
            p.startSize = *params->startSize;
            p.startSize3D = Vector3(p.startSize, p.startSize, p.startSize);
        }
        if (params->startLifetime) {
            p.startLifetime = *params->startLifetime;
        }
        if (params->startColor) {
            p.startColor = *params->startColor;
        }
    }
    p.remainingLifetime = p.startLifetime;
    if (p.remainingLifetime > 0.0f) {
        particles_.push_back(p);
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne(nullptr);
    }
    NullRenderLog::Record("emit " + std::to_string(count) + " on " + name());
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne(&params);
    }
    NullRenderLog::Record("emit " + std::to_string(count) + " on " + name());
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const std::size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles, int size) {
    const auto n = static_cast<std::size_t>(std::clamp(size, 0, static_cast<int>(particles.size())));
    particles_.clear();
    for (std::size_t i = 0; i < n && static_cast<int>(particles_.size()) < main_.maxParticles; ++i) {
        if (particles[i].remainingLifetime > 0.0f) {
            particles_.push_back(particles[i]);
        }
    }
    NullRenderLog::Record("particles " + std::to_string(particles_.size()) + " on " + name());
}

Color ParticleSystem::GetCurrentColor(const Particle& particle) const {
    if (!colorOverLifetime_.enabled || particle.startLifetime <= 0.0f) {
        return particle.startColor;
    }
    const float age = 1.0f - particle.remainingLifetime / particle.startLifetime;
    return particle.startColor * Color::Lerp(colorOverLifetime_.start, colorOverLifetime_.end, age);
}

void ParticleSystem::Simulate(float deltaSeconds) {
    if (state_ == State::Paused || deltaSeconds <= 0.0f) {
        return;
    }
    const float dt = deltaSeconds * main_.simulationSpeed;
    for (auto& p : particles_) {
        p.remainingLifetime -= dt;
        p.velocity += kGravity * (main_.gravityModifier * dt);
        p.position += p.velocity * dt;
        p.rotation3D += p.angularVelocity3D * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.remainingLifetime <= 0.0f; }),
                     particles_.end());
    if (state_ != State::Playing) {
        return;
    }
    if (emitting_) {
        float step = dt;
        if (!main_.loop && time_ + step >= main_.duration) {
            step = std::max(0.0f, main_.duration - time_);
            emitting_ = false;
        }
        time_ += step;
        if (main_.loop && main_.duration > 0.0f && time_ >= main_.duration) {
            time_ = std::fmod(time_, main_.duration);
        }
        if (emission_.enabled) {
            emitCarry_ +=
                emission_.rateOverTime.Evaluate(Random01()) * emission_.rateOverTimeMultiplier * step;
            const int count = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(count);
            for (int i = 0; i < count; ++i) {
                EmitOne(nullptr);
            }
        }
    }
    if (!emitting_ && particles_.empty()) {
        state_ = State::Stopped;
    }
}

void ParticleSystem::SimulateAll(float scaledDelta, float unscaledDelta) {
    // A copy: a system may be destroyed by a callback while the frame walks them.
    const auto systems = Systems();
    for (ParticleSystem* system : systems) {
        if (system->IsAlive() && system->IsAlive(false) && system->gameObject()->activeInHierarchy()) {
            system->Simulate(system->main_.useUnscaledTime ? unscaledDelta : scaledDelta);
        }
    }
}

} // namespace Engine
