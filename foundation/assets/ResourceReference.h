#pragma once
// A reference to an asset of the built-in resources by its path: loaded on first use, looked for again
// while missing, unloadable. In designer files: {"resourcePath": "Sounds/Hit", "guid": "..."}.

#include "engine/core/FieldTable.h"
#include "engine/core/Log.h"
#include "foundation/assets/ResourceLoading.h"

#include <string>

namespace SharedUtility {

template <class T>
class ResourceReference {
public:
    /// The asset's path inside the resources, without extension; empty when not set.
    std::string resourcePath;
    /// The asset's identity when the reference was authored; not read at run time.
    std::string guid;

    ResourceReference() = default;
    explicit ResourceReference(std::string path) : resourcePath(std::move(path)) {}

    bool IsSet() const { return !resourcePath.empty(); }

    /// The asset, loaded on first use; none (logged) while the path names nothing.
    T* Value() {
        if (T* loaded = Loading::Get(m_value); loaded != nullptr || resourcePath.empty()) {
            return loaded;
        }
        m_value = Loading::Load(resourcePath);
        if (Loading::Get(m_value) == nullptr) {
            Engine::Debug::LogError("Resource path is not found: " + resourcePath);
        }
        return Loading::Get(m_value);
    }

    void Unload() {
        if (Loading::Get(m_value) != nullptr) {
            Loading::Unload(m_value);
        }
    }

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable()
                                      .Field("resourcePath", &ResourceReference::resourcePath)
                                      .Field("guid", &ResourceReference::guid);
        return table;
    }

private:
    using Loading = ResourceLoading<T>;
    typename Loading::Handle m_value{};
};

} // namespace SharedUtility
