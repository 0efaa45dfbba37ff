#include "engine/core/BuildInfo.h"

#include <optional>

namespace Engine {
namespace {

#if defined(VORN_DEVELOPMENT_BUILD) && VORN_DEVELOPMENT_BUILD
constexpr bool BuiltForDevelopment = true;
#else
constexpr bool BuiltForDevelopment = false;
#endif

std::optional<bool>& Override() {
    static std::optional<bool> value;
    return value;
}

} // namespace

bool BuildInfo::isDevelopmentBuild() {
    return Override().value_or(BuiltForDevelopment);
}

void BuildInfo::SetDevelopmentBuild(bool value) {
    Override() = value;
}

void BuildInfo::Reset() {
    Override().reset();
}

} // namespace Engine
