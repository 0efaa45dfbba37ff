#pragma once
// A hero's whole look: the costume object sits under the hero's root and gives the hero's body renderer
// its mesh and materials. A hero wears one costume: a new one destroys the others under the same parent.
// Meshes and materials are set in code; designer files have no kind for them yet.

#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

namespace Engine {
class FieldTable;
class Material;
class Mesh;
} // namespace Engine

namespace Vorn::Character {

class Costume : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.Costume")
public:
    bool setSkinnedMesh = false;
    std::shared_ptr<Engine::Mesh> skinnedMesh;
    bool setMaterials = false;
    std::vector<std::shared_ptr<Engine::Material>> materials;
    bool inited = false;

    /// Once: destroys itself without a parent, else replaces the other costumes and dresses the body.
    void Init();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override { Init(); }
};

} // namespace Vorn::Character
