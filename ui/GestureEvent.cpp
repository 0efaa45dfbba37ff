/*
 * Supplies the name table for gesture kinds, whose values, None aside, are separate bits, so that
 * a filter can add them up: Tap with LongTap is 2 + 4 = 6.
 */
#include "ui/GestureEvent.h"

namespace Vorn::UI {

const Engine::EnumTable& DescribeEnum(GestureType) {
    static const Engine::EnumTable table{{{"None", 0},
                                          {"Tap", 2},
                                          {"LongTap", 4},
                                          {"BackButtonPressed", 8},
                                          {"SwipeUp", 16},
                                          {"SwipeDown", 32},
                                          {"SwipeLeft", 64},
                                          {"SwipeRight", 128}},
                                         true};
    return table;
}

} // namespace Vorn::UI
