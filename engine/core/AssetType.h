#pragma once
// What the engine knows of a settings asset type (ScriptableObject): its names, how to make one and its
// designer fields. Registered on first use of Of<T>() (the registration functions of each layer call it),
// found by name when a file names the type.

#include "engine/core/FieldTable.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"

#include <string>

namespace Engine {

struct AssetType {
    std::string fullName;
    std::string shortName;
    ScriptableObject* (*create)() = nullptr;
    const FieldTable* fields = nullptr;

    template <class T>
    static const AssetType& Of();

    /// A registered type by full or short name, or null.
    static const AssetType* Find(const std::string& name);

private:
    static const AssetType& Register(AssetType type);
};

template <class T>
const AssetType& AssetType::Of() {
    static_assert(std::is_base_of_v<ScriptableObject, T>, "settings assets derive from ScriptableObject");
    static const AssetType& type = Register(AssetType{
        FullTypeName<T>(),
        ShortTypeName<T>(),
        []() -> ScriptableObject* { return ScriptableObject::CreateInstance<T>(); },
        DesignerFieldsOf<T>(),
    });
    return type;
}

} // namespace Engine
