#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/render/NullRenderLog.h"

#include <string>

namespace Engine {

void Light::SetShadows(LightShadows shadows) {
    shadows_ = shadows;
    NullRenderLog::Record("light shadows " + std::to_string(static_cast<std::int32_t>(shadows)) + " on " +
                          name());
}

void Light::SetShadowResolution(LightShadowResolution resolution) {
    shadowResolution_ = resolution;
    NullRenderLog::Record("light shadow resolution " + std::to_string(static_cast<std::int32_t>(resolution)) +
                          " on " + name());
}

} // namespace Engine
