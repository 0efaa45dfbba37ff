#include "engine/core/ScriptableObject.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<std::unique_ptr<ScriptableObject>>& Assets() {
    static std::vector<std::unique_ptr<ScriptableObject>> assets;
    return assets;
}
} // namespace

ScriptableObject* ScriptableObject::Register(std::unique_ptr<ScriptableObject> asset) {
    Assets().push_back(std::move(asset));
    return Assets().back().get();
}

std::vector<ScriptableObject*> ScriptableObject::Live() {
    std::vector<ScriptableObject*> live;
    for (const auto& asset : Assets()) {
        live.push_back(asset.get());
    }
    return live;
}

void ScriptableObject::DestroyNow() {
    auto& assets = Assets();
    auto it = std::find_if(assets.begin(), assets.end(), [&](const auto& a) { return a.get() == this; });
    if (it != assets.end()) {
        auto asset = std::move(*it);
        assets.erase(it);
        Runtime::Get().Bury(std::move(asset)); // freed at the end of the frame, like every object
    }
}

void ScriptableObject::DestroyAll() {
    Assets().clear();
}

} // namespace Engine
