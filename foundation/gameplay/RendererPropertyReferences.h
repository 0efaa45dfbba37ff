/*
 * Turns the untyped base into value accessors by binding a getter and a setter of the material as
 * template arguments. An access first has ChosenMaterial check the renderer and the index, then
 * takes the id from PropertyId, and only then calls the material. The concrete classes add no
 * members and differ only in the value type and the two functions they bind.
 */
#pragma once
// The typed references to one material property, one per kind of shader property.

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "foundation/gameplay/RendererPropertyReferenceBase.h"

#include <cstdint>
#include <memory>

namespace Vorn {

namespace Detail {
/// Reads and writes one property kind through the material's getter and setter by id.
template <class V, V (Engine::Material::*Getter)(std::int32_t) const,
          void (Engine::Material::*Setter)(std::int32_t, V)>
class TypedPropertyReference : public RendererPropertyReferenceBase {
public:
    V Value() {
        // Fetched ahead of the id, so a missing renderer or bad index throws before any lookup is
        // made or cached.
        Engine::Material& material = ChosenMaterial();
        return (material.*Getter)(PropertyId());
    }
    // The value is taken by copy and moved into the setter, which for a shared pointer avoids
    // another reference count change.
    void SetValue(V value) {
        Engine::Material& material = ChosenMaterial();
        (material.*Setter)(PropertyId(), std::move(value));
    }
};

// Separate from the template above because a setter taking const V& has a different member pointer
// type from one taking V, and so cannot bind to the same parameter.
template <class V, V (Engine::Material::*Getter)(std::int32_t) const,
          void (Engine::Material::*Setter)(std::int32_t, const V&)>
class TypedPropertyReferenceByRef : public RendererPropertyReferenceBase {
public:
    V Value() {
        Engine::Material& material = ChosenMaterial();
        return (material.*Getter)(PropertyId());
    }
    void SetValue(const V& value) {
        Engine::Material& material = ChosenMaterial();
        (material.*Setter)(PropertyId(), value);
    }
};
} // namespace Detail

class RendererPropertyColorReference
    : public Detail::TypedPropertyReferenceByRef<Engine::Color, &Engine::Material::GetColor,
                                                 &Engine::Material::SetColor> {};

class RendererPropertyVectorReference
    : public Detail::TypedPropertyReferenceByRef<Engine::Vector4, &Engine::Material::GetVector,
                                                 &Engine::Material::SetVector> {};

class RendererPropertyFloatReference
    : public Detail::TypedPropertyReference<float, &Engine::Material::GetFloat, &Engine::Material::SetFloat> {
};

/// A float property that the shader declares as a range.
class RendererPropertyRangeReference
    : public Detail::TypedPropertyReference<float, &Engine::Material::GetFloat, &Engine::Material::SetFloat> {
};

// Value returns a shared pointer, so the caller shares ownership of the texture while holding it.
class RendererPropertyTextureReference
    : public Detail::TypedPropertyReference<std::shared_ptr<Engine::Texture2D>, &Engine::Material::GetTexture,
                                            &Engine::Material::SetTexture> {};

class RendererPropertyIntReference
    : public Detail::TypedPropertyReference<std::int32_t, &Engine::Material::GetInt,
                                            &Engine::Material::SetInt> {};

} // namespace Vorn
