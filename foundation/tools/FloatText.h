#pragma once
// The default text of a float: the shortest digits that read back as the same float, in fixed notation
// for decimal exponents from -4 to 6 and as "1.5E+07" / "1E-05" outside; "NaN", "Infinity",
// "-Infinity".

#include <string>

namespace SharedUtility::Tools {

std::string FloatToText(float value);

} // namespace SharedUtility::Tools
