#pragma once
// The base of every renderer: an enabled switch, shadow settings, bounds, lightmap data and the material
// list.
//
// Materials are shared (sharedMaterial, sharedMaterials) until a renderer's own copy is asked for:
// material() and materials() replace each shared entry by a copy named "<name> (Instance)" the first
// time, and return the same copies afterwards, so a change through them affects this renderer only.
// A copied renderer (Instantiate) refers to the same materials as its original, copies included, and
// makes its own copies when asked. Changes are recorded by the null backend with the object's name.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector4.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Material;
class MaterialAsset;
struct Matrix4x4;

enum class ShadowCastingMode : std::int32_t { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

class Renderer : public Component {
    ENGINE_TYPE("Engine.Renderer")
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool EnabledSelf() const override { return enabled_; }
    /// Drawn by some camera: enabled on an active object (the null backend culls nothing else).
    bool isVisible() const;

    ShadowCastingMode shadowCastingMode() const { return shadowCastingMode_; }
    void SetShadowCastingMode(ShadowCastingMode mode);
    bool receiveShadows() const { return receiveShadows_; }
    void SetReceiveShadows(bool receive) { receiveShadows_ = receive; }

    /// World-space bounds: the local bounds placed by the transform.
    virtual Bounds bounds() const;
    const Bounds& localBounds() const { return localBounds_; }
    void SetLocalBounds(const Bounds& bounds) { localBounds_ = bounds; }

    int lightmapIndex() const { return lightmapIndex_; }
    void SetLightmapIndex(int index) { lightmapIndex_ = index; }
    /// (scale x, scale y, offset x, offset y) into the lightmap.
    Vector4 lightmapScaleOffset() const { return lightmapScaleOffset_; }
    void SetLightmapScaleOffset(const Vector4& value) { lightmapScaleOffset_ = value; }

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }

    /// The first material as it is (shared, or this renderer's copy once made); null without materials.
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    /// Replaces the list (its length too); the entries are taken as shared.
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    /// The material assets a file gave the renderer; setting them makes their materials the shared ones
    /// (a missing asset leaves an empty slot).
    const std::vector<Ref<MaterialAsset>>& materialAssets() const { return materialAssets_; }
    void SetMaterialAssets(std::vector<Ref<MaterialAsset>> assets);

    /// This renderer's own copy of the first material (made on first use); null without materials.
    std::shared_ptr<Material> material();
    /// Sets the first material; it counts as this renderer's own.
    void SetMaterial(std::shared_ptr<Material> material);
    /// This renderer's own copies of every material (made on first use).
    const std::vector<std::shared_ptr<Material>>& materials();
    /// Replaces the list; its entries count as this renderer's own.
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

    Renderer& operator=(const Renderer& other);

protected:
    Renderer() = default;
    Renderer(const Renderer&) = delete;
    /// The object's name, for the null backend's lines.
    std::string Label() const;

private:
    std::shared_ptr<Material>& Own(std::size_t index);

    bool enabled_ = true;
    ShadowCastingMode shadowCastingMode_ = ShadowCastingMode::On;
    bool receiveShadows_ = true;
    Bounds localBounds_;
    int lightmapIndex_ = -1;
    Vector4 lightmapScaleOffset_{1.0f, 1.0f, 0.0f, 0.0f};
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_; // per entry: this renderer's own copy
    std::vector<Ref<MaterialAsset>> materialAssets_;
};

/// The axis-aligned box around `bounds` moved by `matrix`.
Bounds TransformBounds(const Bounds& bounds, const Matrix4x4& matrix);

} // namespace Engine
