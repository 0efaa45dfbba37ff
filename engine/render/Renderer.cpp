#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/NullRenderLog.h"

namespace Engine {

std::string Renderer::Label() const {
    return gameObject() != nullptr ? gameObject()->name() : std::string();
}

void Renderer::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    NullRenderLog::Record(std::string("enabled ") + (enabled ? "true" : "false") + " on " + Label());
}

bool Renderer::isVisible() const {
    return enabled_ && gameObject() != nullptr && gameObject()->activeInHierarchy();
}

void Renderer::SetShadowCastingMode(ShadowCastingMode mode) {
    if (shadowCastingMode_ != mode) {
        shadowCastingMode_ = mode;
        NullRenderLog::Record("shadows " + std::to_string(static_cast<std::int32_t>(mode)) + " on " +
                              Label());
    }
}

Bounds Renderer::bounds() const {
    if (transform() == nullptr) {
        return localBounds_;
    }
    return TransformBounds(localBounds_, transform()->localToWorldMatrix());
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.resize(1);
        owned_.resize(1);
    }
    materials_[0] = std::move(material);
    owned_[0] = false;
    NullRenderLog::Record("materials 1 on " + Label());
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
    NullRenderLog::Record("materials " + std::to_string(materials_.size()) + " on " + Label());
}

void Renderer::SetMaterialAssets(std::vector<Ref<MaterialAsset>> assets) {
    materialAssets_ = std::move(assets);
    std::vector<std::shared_ptr<Material>> materials;
    materials.reserve(materialAssets_.size());
    for (const auto& asset : materialAssets_) {
        materials.push_back(asset ? asset->GetMaterial() : nullptr);
    }
    SetSharedMaterials(std::move(materials));
}

std::shared_ptr<Material>& Renderer::Own(std::size_t index) {
    auto& entry = materials_[index];
    if (!owned_[index] && entry) {
        auto copy = std::make_shared<Material>(*entry);
        copy->SetName(entry->name() + " (Instance)");
        entry = std::move(copy);
    }
    owned_[index] = true;
    return entry;
}

std::shared_ptr<Material> Renderer::material() {
    return materials_.empty() ? nullptr : Own(0);
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
    owned_[0] = true;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        Own(i);
    }
    return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    SetSharedMaterials(std::move(materials));
    owned_.assign(materials_.size(), true);
}

Renderer& Renderer::operator=(const Renderer& other) {
    Component::operator=(other);
    enabled_ = other.enabled_;
    shadowCastingMode_ = other.shadowCastingMode_;
    receiveShadows_ = other.receiveShadows_;
    localBounds_ = other.localBounds_;
    lightmapIndex_ = other.lightmapIndex_;
    lightmapScaleOffset_ = other.lightmapScaleOffset_;
    sortingOrder_ = other.sortingOrder_;
    sortingLayerName_ = other.sortingLayerName_;
    // The copy refers to the original's materials and makes its own copies when asked.
    materials_ = other.materials_;
    owned_.assign(materials_.size(), false);
    materialAssets_ = other.materialAssets_;
    return *this;
}

Bounds TransformBounds(const Bounds& bounds, const Matrix4x4& matrix) {
    const Vector3 center = matrix.MultiplyPoint3x4(bounds.center);
    Vector3 extents;
    for (int row = 0; row < 3; ++row) {
        float sum = 0.0f;
        for (int column = 0; column < 3; ++column) {
            sum += Mathf::Abs(matrix(row, column)) * bounds.extents[column];
        }
        extents[row] = sum;
    }
    Bounds result;
    result.center = center;
    result.extents = extents;
    return result;
}

} // namespace Engine
