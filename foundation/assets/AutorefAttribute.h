#pragma once
// Annotations that tell the authoring tools how to fill a component's reference field. At run time they
// only carry their settings: the references they describe arrive filled in with the scene.

#include <cstdint>
#include <string>
#include <string_view>

namespace SharedUtility {

enum class RefType : std::int32_t {
    FindInChildren = 0,
    FindInChildrenOfTheRoot = 1,
    FindInChildrenOfParent = 2,
    FindInParents = 3,
    FindInScene = 4,
    FindInAssets = 5,
};

std::string_view RefTypeName(RefType type);

class AutorefAttribute {
public:
    AutorefAttribute();
    explicit AutorefAttribute(std::string gameObjectName,
                              SharedUtility::RefType refType = SharedUtility::RefType::FindInChildren);
    AutorefAttribute(std::string gameObjectName, SharedUtility::RefType refType, bool readOnly,
                     bool overrideValue = true);
    virtual ~AutorefAttribute() = default;

    std::string RefName;
    SharedUtility::RefType RefType = SharedUtility::RefType::FindInChildren;
    std::string Tooltip;
    bool ReadOnly = true;
    bool OverrideValue = true;

protected:
    /// `className` is the annotation's own class name without "Attribute", the tooltip's first part.
    AutorefAttribute(std::string_view className, std::string gameObjectName, SharedUtility::RefType refType,
                     bool readOnly, bool overrideValue);
};

#define VORN_AUTOREF_KIND(Kind)                                                                              \
    class Kind##Attribute : public AutorefAttribute {                                                        \
    public:                                                                                                  \
        explicit Kind##Attribute(std::string gameObjectName = {}, bool readOnly = true)                      \
            : AutorefAttribute(#Kind, std::move(gameObjectName), SharedUtility::RefType::Kind, readOnly,     \
                               true) {}                                                                      \
    };

VORN_AUTOREF_KIND(FindInChildren)
VORN_AUTOREF_KIND(FindInChildrenOfTheRoot)
VORN_AUTOREF_KIND(FindInChildrenOfParent)
VORN_AUTOREF_KIND(FindInParents)
VORN_AUTOREF_KIND(FindInScene)
VORN_AUTOREF_KIND(FindInAssets)

#undef VORN_AUTOREF_KIND

namespace AutoReferenceExtension {
/// Fills annotated fields in the authoring tools; nothing at run time.
inline void EditorAssignReferences(const void* /*target*/) {}
} // namespace AutoReferenceExtension

} // namespace SharedUtility
