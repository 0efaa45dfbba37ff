#pragma once
// A mesh described in a settings file, composed of the engine's built-in shapes ("Cube", "Sphere",
// "Capsule", "Plane") each bound whole to one bone: every part is placed in its bone's own space, every
// bone has the pose it was bound in (in the mesh's space), and every part belongs to one sub-mesh (the
// renderer's material slot of that index). The mesh is made on first use and shared by every renderer
// given the asset; a skinned renderer with the matching bones then draws the parts where the bones are.

#include "engine/core/ScriptableObject.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class FieldTable;
class Mesh;

/// One bone's pose when the mesh was bound, in the mesh's space (rotation as Euler degrees).
struct MeshAssetBone {
    Vector3 position;
    Vector3 rotation;

    static const FieldTable& DesignerFields();
};

/// One built-in shape bound to one bone, placed in that bone's space.
struct MeshAssetPart {
    std::string shape;
    int bone = 0;
    Vector3 position;
    Vector3 rotation;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    int subMesh = 0;

    static const FieldTable& DesignerFields();
};

class MeshAsset : public ScriptableObject {
    ENGINE_TYPE("Engine.MeshAsset")
public:
    /// More material slots than any renderer has; a part beyond them is left out.
    static constexpr int MaxSubMeshes = 64;

    std::vector<MeshAssetBone> bindBones;
    std::vector<MeshAssetPart> parts;

    /// The composed mesh, named after the asset; parts of an unknown shape, bone or sub-mesh are left out
    /// (logged once, when the mesh is made).
    const std::shared_ptr<Mesh>& GetMesh();

    static const FieldTable& DesignerFields();

private:
    std::shared_ptr<Mesh> mesh_;
};

} // namespace Engine
