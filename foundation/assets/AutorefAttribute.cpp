/*
 * Turns the settings of an annotation into its stored fields and a tooltip text. The public
 * constructors only fill in defaults and pass on to the protected one, which does the work.
 */
#include "foundation/assets/AutorefAttribute.h"

namespace SharedUtility {

// A value outside the enumeration gives an empty text, so the tooltip is then left with the
// bracketed class name and a space.
std::string_view RefTypeName(RefType type) {
    switch (type) {
    case RefType::FindInChildren:
        return "FindInChildren";
    case RefType::FindInChildrenOfTheRoot:
        return "FindInChildrenOfTheRoot";
    case RefType::FindInChildrenOfParent:
        return "FindInChildrenOfParent";
    case RefType::FindInParents:
        return "FindInParents";
    case RefType::FindInScene:
        return "FindInScene";
    case RefType::FindInAssets:
        return "FindInAssets";
    }
    return "";
}

AutorefAttribute::AutorefAttribute()
    : AutorefAttribute(std::string(), SharedUtility::RefType::FindInChildren, true, true) {}

AutorefAttribute::AutorefAttribute(std::string gameObjectName, SharedUtility::RefType refType)
    : AutorefAttribute(std::move(gameObjectName), refType, true, true) {}

AutorefAttribute::AutorefAttribute(std::string gameObjectName, SharedUtility::RefType refType, bool readOnly,
                                   bool overrideValue)
    : AutorefAttribute("Autoref", std::move(gameObjectName), refType, readOnly, overrideValue) {}

AutorefAttribute::AutorefAttribute(std::string_view className, std::string gameObjectName,
                                   SharedUtility::RefType refType, bool readOnly, bool overrideValue)
    : RefName(std::move(gameObjectName)), RefType(refType), ReadOnly(readOnly), OverrideValue(overrideValue) {
    const std::string head = "[" + std::string(className) + "] " + std::string(RefTypeName(refType));
    // RefName is read here because the parameter was moved into it and no longer holds the name.
    // With FindInParents, "#" gives "[Autoref] FindInParents using the $FIELD_NAME", and "Door"
    // gives "[Autoref] FindInParents using the name 'Door'".
    if (RefName == "#") {
        Tooltip = head + " using the $FIELD_NAME";
    } else if (!RefName.empty()) {
        Tooltip = head + " using the name '" + RefName + "'";
    } else {
        Tooltip = head;
    }
}

} // namespace SharedUtility
