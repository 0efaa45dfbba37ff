/*
 * Each FixOrder overload makes text of its value and hands it to one shared strategy, which
 * SetRightToLeft replaces. Strings already returned keep their old order.
 */
#include "ui/localization/LocalizationOrder.h"

#include "foundation/tools/FloatText.h"
#include "foundation/tools/ToolsText.h"
#include "ui/localization/LocalizationStatics.h"

namespace Vorn::UI {

// Never left null here, because FixOrder dereferences it unchecked.
std::shared_ptr<const OrderStrategy> LocalizationOrder::Order = std::make_shared<OriginalOrder>();

std::string RTLOrder::Fix(std::string_view text) const {
    return SharedUtility::Tools::Reverse(text);
}

std::string LocalizationOrder::FixOrder(std::string_view text) {
    return Order->Fix(text);
}

std::string LocalizationOrder::FixOrder(int value) {
    // The sign is reversed with the digits: -12 becomes "21-" under RTLOrder.
    return Order->Fix(std::to_string(value));
}

std::string LocalizationOrder::FixOrder(float value) {
    return Order->Fix(SharedUtility::Tools::FloatToText(value));
}

void LocalizationOrder::SetRightToLeft(bool rightToLeft) {
    HookStaticReset();
    if (rightToLeft) {
        Order = std::make_shared<RTLOrder>();
    } else {
        Order = std::make_shared<OriginalOrder>();
    }
}

} // namespace Vorn::UI
