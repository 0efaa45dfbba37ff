/*
 * Gives Tag's two values their names, in a table built once.
 */
#include "ui/localization/LocalizedTypes.h"

namespace Vorn::UI {

const Engine::EnumTable& DescribeEnum(Tag) {
    static const Engine::EnumTable table{{{"Unassigned", 0}, {"SceneIndependent", 1}}, false};
    return table;
}

} // namespace Vorn::UI
