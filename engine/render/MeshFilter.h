#pragma once
// Holds the mesh a MeshRenderer on the same object draws.
//
// sharedMesh is the mesh as it is, possibly used by other filters; mesh() makes this filter's own copy on
// first use, as the engine does, so that edits through it stay local. Scene files name a built-in shape
// ("Cube", "Sphere", "Capsule", "Plane") as the mesh.

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitive.h"

#include <memory>
#include <string>

namespace Engine {

class MeshFilter : public Component {
    ENGINE_TYPE("Engine.MeshFilter")
public:
    MeshFilter() = default;

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        owned_ = false;
    }
    /// This filter's own copy of the mesh (made on first use); null without a mesh.
    std::shared_ptr<Mesh> mesh() {
        if (mesh_ && !owned_) {
            mesh_ = std::make_shared<Mesh>(*mesh_);
            owned_ = true;
        }
        return mesh_;
    }
    void SetMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        owned_ = true;
    }

    /// The mesh's name; empty without a mesh.
    std::string meshName() const { return mesh_ ? mesh_->name() : std::string(); }
    /// A new mesh of the built-in shape of that name (none for another name).
    void SetMeshName(const std::string& name) { SetSharedMesh(CreateBuiltinMesh(name)); }

    MeshFilter& operator=(const MeshFilter& other) {
        Component::operator=(other);
        mesh_ = other.mesh_;
        owned_ = false;
        return *this;
    }

private:
    std::shared_ptr<Mesh> mesh_;
    bool owned_ = false;
};

} // namespace Engine
