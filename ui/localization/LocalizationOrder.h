#pragma once
// The reading order of the active font: texts and numbers composed by code pass through FixOrder before
// a localised label shows them, so a right-to-left font gets them reversed.

#include <memory>
#include <string>
#include <string_view>

namespace Vorn::UI {

class OrderStrategy {
public:
    virtual ~OrderStrategy() = default;
    virtual std::string Fix(std::string_view text) const = 0;
};

/// The text as it is.
class OriginalOrder final : public OrderStrategy {
public:
    std::string Fix(std::string_view text) const override { return std::string(text); }
};

/// The characters in reverse order (each UTF-8 character kept whole).
class RTLOrder final : public OrderStrategy {
public:
    std::string Fix(std::string_view text) const override;
};

class LocalizationOrder {
public:
    LocalizationOrder() = delete;

    /// The current strategy: OriginalOrder at start and after an engine reset.
    static std::shared_ptr<const OrderStrategy> Order;

    static std::string FixOrder(std::string_view text);
    /// The decimal digits, a minus sign first when negative, then the order.
    static std::string FixOrder(int value);
    /// The float's default text, then the order.
    static std::string FixOrder(float value);

    /// A new RTLOrder or OriginalOrder.
    static void SetRightToLeft(bool rightToLeft);
};

} // namespace Vorn::UI
