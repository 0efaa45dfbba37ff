/*
 * Gives the popup kinds and button styles their text names; each table is built on its first call
 * and then shared, and its numbers must be kept equal to the enum's by hand.
 */
#include "ui/PopupTypes.h"

namespace Vorn::UI {

const Engine::EnumTable& DescribeEnum(PopUpType) {
    static const Engine::EnumTable table{
        {{"Window", 0}, {"Main", 1}, {"Toast", 2}, {"Notification", 3}, {"Dark", 4}}};
    return table;
}

const Engine::EnumTable& DescribeEnum(ButtonStyle) {
    static const Engine::EnumTable table{{{"Default", 0}, {"Yellow", 1}, {"Green", 2}, {"Red", 3}}};
    return table;
}

std::string ToString(ButtonStyle style) {
    switch (style) {
    case ButtonStyle::Default:
        return "Default";
    case ButtonStyle::Yellow:
        return "Yellow";
    case ButtonStyle::Green:
        return "Green";
    case ButtonStyle::Red:
        return "Red";
    }
    // A value outside the four styles becomes its digits: 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(style));
}

} // namespace Vorn::UI
