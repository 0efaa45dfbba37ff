#include "engine/render/Mesh.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<Mesh> Mesh::Create(std::string name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName(std::move(name));
    return mesh;
}

const BlendShape* Mesh::GetBlendShape(int index) const {
    if (index < 0 || index >= blendShapeCount()) {
        return nullptr;
    }
    return &blendShapes_[static_cast<std::size_t>(index)];
}

std::string Mesh::GetBlendShapeName(int index) const {
    const auto* shape = GetBlendShape(index);
    return shape == nullptr ? std::string() : shape->name;
}

int Mesh::GetBlendShapeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < blendShapes_.size(); ++i) {
        if (blendShapes_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Mesh::SetSubMeshes(std::vector<SubMeshDescriptor> subMeshes) {
    const int total = static_cast<int>(triangles_.size());
    for (auto& run : subMeshes) {
        run.indexStart = std::clamp(run.indexStart, 0, total);
        run.indexCount = std::clamp(run.indexCount, 0, total - run.indexStart);
    }
    subMeshes_ = std::move(subMeshes);
}

SubMeshDescriptor Mesh::GetSubMesh(int index) const {
    if (subMeshes_.empty()) {
        return index == 0 ? SubMeshDescriptor{0, static_cast<int>(triangles_.size())} : SubMeshDescriptor{};
    }
    if (index < 0 || index >= static_cast<int>(subMeshes_.size())) {
        return {};
    }
    return subMeshes_[static_cast<std::size_t>(index)];
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    Vector3 lo = vertices_.front();
    Vector3 hi = lo;
    for (const auto& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_ = Bounds((lo + hi) * 0.5f, hi - lo);
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    triangles_.clear();
    subMeshes_.clear();
    boneWeights_.clear();
    bindposes_.clear();
    blendShapes_.clear();
    bounds_ = Bounds();
}

} // namespace Engine
