#pragma once

// Composite format texts: "{index[,alignment][:format]}" stands for the argument at that index, "{{" and
// "}}" for single braces. A positive alignment pads on the left to that width, a negative one on the right.
// Numbers follow the culture-independent rules ("." as decimal point, "," between thousands):
//   no format, G, R   integers in full; floating point in the shortest text that reads back, switching to
//                     the exponent form ("1E+15", "1E-05") from 15 digits (7 for a float) or below 0.0001
//   Gn                n significant digits, the exponent form when the number needs more whole digits
//   Fn Nn En Pn       fixed, grouped, exponent ("1.500000E+003") and percent ("12.50 %"); n defaults to
//                     2 (6 for E); the exact binary value is rounded, an exact half to the even digit
//                     (0.125 with F2 is "0.12"), and integers' halves away from zero
//   Dn Xn             integers only: at least n digits, decimal or hexadecimal (negative numbers in hex as
//                     their two's complement at the argument's own width)
// Any other format text (a custom pattern) leaves the value in its default form. Booleans are "True" and
// "False"; texts and characters are written as they are, whatever the format.
//
// Failures come back as a Result error of kind Argument (parameter "format"): a brace that opens no
// valid item or closes none, an index past the last argument, an alignment or index of a million or more,
// D or X on a number that is not an integer, or a precision above 99.

#include "models/utility/FormatArg.h"
#include "models/utility/Result.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace Lumio::Utility {

class CompositeFormat {
public:
    CompositeFormat() = delete;

    template <class... Args>
    static Result<std::string> Format(std::string_view format, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg::From(args)...};
        return FormatList(format, list);
    }

    static Result<std::string> FormatList(std::string_view format, std::span<const FormatArg> args);

    // One value under one format text (the part after ':' of an item).
    static Result<std::string> FormatValue(const FormatArg& value, std::string_view format);
};

} // namespace Lumio::Utility
