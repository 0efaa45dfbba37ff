/*
 * Gives the names and stored numbers of the element enums, each in a table built on first use;
 * flag enums pass a closing true.
 */
#include "ui/ElementTypes.h"

namespace Vorn::UI {

const Engine::EnumTable& DescribeEnum(ElementState) {
    // The spellings are those of the enumerators; change both together.
    static const Engine::EnumTable table{{{"InVisiable", 0}, {"Visiable", 1}, {"OnHide", 2}, {"OnShow", 3}}};
    return table;
}

const Engine::EnumTable& DescribeEnum(WaitForAnimations) {
    static const Engine::EnumTable table{{{"None", 0}, {"OnShow", 2}, {"OnHide", 4}}, true};
    return table;
}

const Engine::EnumTable& DescribeEnum(HierarchyActions) {
    // Flags combine by adding: ShowParent with HideChilds is 2 + 8 = 10.
    static const Engine::EnumTable table{
        {{"None", 0}, {"ShowParent", 2}, {"HideParent", 4}, {"HideChilds", 8}}, true};
    return table;
}

const Engine::EnumTable& DescribeEnum(DisableBy) {
    static const Engine::EnumTable table{{{"CanvasGroup", 0}, {"GameObject", 1}, {"Nothing", 2}}};
    return table;
}

const Engine::EnumTable& DescribeEnum(ElementAction) {
    static const Engine::EnumTable table{{{"None", 0}, {"Show", 1}, {"Hide", 2}, {"Toggle", 3}}};
    return table;
}

const Engine::EnumTable& DescribeEnum(GroupSettings) {
    static const Engine::EnumTable table{{{"Default", 0}, {"Additive", 1}}};
    return table;
}

} // namespace Vorn::UI
