#include "engine/core/BuildInfo.h"

#include <optional>

namespace Engine {
namespace {

#if defined(VORN_DEVELOPMENT_BUILD) && VORN_DEVELOPMENT_BUILD
constexpr bool BuiltForDevelopment = true;
#else
constexpr bool BuiltForDevelopment = false;
#endif

std::optional<bool>& DevelopmentOverride() {
    static std::optional<bool> value;
    return value;
}

} // namespace

bool BuildInfo::isDevelopmentBuild() {
    return DevelopmentOverride().value_or(BuiltForDevelopment);
}

void BuildInfo::SetDevelopmentBuild(bool value) {
    DevelopmentOverride() = value;
}

void BuildInfo::Reset() {
    DevelopmentOverride().reset();
}

} // namespace Engine
