#include "foundation/tools/ToolsErrors.h"

#include <utility>

namespace SharedUtility {

ArgumentError::ArgumentError(std::string paramName, const std::string& message)
    : std::invalid_argument(message + " (Parameter '" + paramName + "')"), paramName_(std::move(paramName)) {}

} // namespace SharedUtility
