/*
 * Names the values of the two sound enumerations for designer data; the numbers repeat those in
 * SoundTypes.h, so both must change together.
 */
#include "ui/sound/SoundTypes.h"

namespace Vorn::UI {

const Engine::EnumTable& DescribeEnum(ClipAction) {
    static const Engine::EnumTable table{{{"Play", 0}, {"Pause", 1}, {"Stop", 2}, {"None", 3}}};
    return table;
}

const Engine::EnumTable& DescribeEnum(MonoEvents) {
    static const Engine::EnumTable table{
        {{"None", 0}, {"OnStart", 1}, {"OnEnable", 2}, {"OnDisable", 4}, {"OnDestroy", 8}}, true};
    return table;
}

} // namespace Vorn::UI
