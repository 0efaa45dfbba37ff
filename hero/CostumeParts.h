#pragma once
// The three kinds of costume parts and their modifiers: mesh renderers (shown or hidden, another mesh or
// other materials), particle systems (another colour over lifetime) and skinned mesh renderers (another
// mesh or materials). Meshes and materials are set in code; designer files have no kind for them yet.

#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "hero/CostumeTarget.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
class Mesh;
} // namespace Engine

namespace Vorn::Character {

class CostumeMeshRenderer : public CostumeTarget<Engine::MeshRenderer> {
    ENGINE_TYPE("Vorn.Character.CostumeMeshRenderer")
};

class CostumeParticleSystem : public CostumeTarget<Engine::ParticleSystem> {
    ENGINE_TYPE("Vorn.Character.CostumeParticleSystem")
};

class CostumeSkinnedMeshRenderer : public CostumeTarget<Engine::SkinnedMeshRenderer> {
    ENGINE_TYPE("Vorn.Character.CostumeSkinnedMeshRenderer")
};

class CostumeMeshRendererModifier : public CostumeTargetModifier<Engine::MeshRenderer> {
    ENGINE_TYPE("Vorn.Character.CostumeMeshRendererModifier")
public:
    bool setEnabled = false;
    bool enabledValue = false;
    bool setMesh = false;
    std::shared_ptr<Engine::Mesh> mesh;
    bool setMaterials = false;
    std::vector<std::shared_ptr<Engine::Material>> materials;

    void Apply(CostumeTarget<Engine::MeshRenderer>& costumeTarget) override;

    static const Engine::FieldTable& DesignerFields();
};

/// A particle system's colour over lifetime: the colour at birth and at death.
struct ParticleColorOverLifetime {
    Engine::Color start = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    Engine::Color end = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);

    static const Engine::FieldTable& DesignerFields();
};

class CostumeParticleSystemModifier : public CostumeTargetModifier<Engine::ParticleSystem> {
    ENGINE_TYPE("Vorn.Character.CostumeParticleSystemModifier")
public:
    bool setColorOverLifetime = false;
    ParticleColorOverLifetime colorOverLifetime;

    void Apply(CostumeTarget<Engine::ParticleSystem>& costumeTarget) override;

    static const Engine::FieldTable& DesignerFields();
};

class CostumeSkinnedRendererModifier : public CostumeTargetModifier<Engine::SkinnedMeshRenderer> {
    ENGINE_TYPE("Vorn.Character.CostumeSkinnedRendererModifier")
public:
    bool setMesh = false;
    std::shared_ptr<Engine::Mesh> mesh;
    bool setMaterials = false;
    std::vector<std::shared_ptr<Engine::Material>> materials;

    void Apply(CostumeTarget<Engine::SkinnedMeshRenderer>& costumeTarget) override;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Character
