/*
 * Gives the names and stored numbers of the control enums; the two flag enums pass a closing true,
 * while ToggleState, a single choice, leaves it out.
 */
#include "ui/ControlTypes.h"

namespace Vorn::UI {

const Engine::EnumTable& DescribeEnum(WaitForSingleAnimation) {
    static const Engine::EnumTable table{{{"None", 0}, {"WaitForAnimation", 2}}, true};
    return table;
}

const Engine::EnumTable& DescribeEnum(WaitForSelectAnimation) {
    static const Engine::EnumTable table{{{"None", 0}, {"OnSelect", 2}, {"OnDeselect", 4}}, true};
    return table;
}

const Engine::EnumTable& DescribeEnum(ToggleState) {
    static const Engine::EnumTable table{{{"Off", 0}, {"On", 1}}};
    return table;
}

} // namespace Vorn::UI
