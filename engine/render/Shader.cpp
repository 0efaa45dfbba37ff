#include "engine/render/Shader.h"

#include <map>
#include <unordered_map>

namespace Engine {

namespace {
struct PropertyIds {
    std::unordered_map<std::string, std::int32_t> byName;
    std::vector<std::string> names;
};

PropertyIds& Ids() {
    static PropertyIds ids;
    return ids;
}

std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    return shaders;
}

// Ids start well away from 0 so that a default-initialised id never names a real property.
constexpr std::int32_t kFirstId = 1000;
} // namespace

Shader::Shader(std::string name, std::vector<PropertyDefault> properties)
    : name_(std::move(name)), properties_(std::move(properties)) {}

std::int32_t Shader::PropertyToID(std::string_view name) {
    auto& ids = Ids();
    const std::string key(name);
    if (auto found = ids.byName.find(key); found != ids.byName.end()) {
        return found->second;
    }
    const auto id = kFirstId + static_cast<std::int32_t>(ids.names.size());
    ids.byName.emplace(key, id);
    ids.names.push_back(key);
    return id;
}

const std::string& Shader::PropertyName(std::int32_t id) {
    static const std::string none;
    const auto& names = Ids().names;
    const auto index = static_cast<std::int64_t>(id) - kFirstId;
    if (index < 0 || index >= static_cast<std::int64_t>(names.size())) {
        return none;
    }
    return names[static_cast<std::size_t>(index)];
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& registry = Registry();
    if (auto found = registry.find(name); found != registry.end()) {
        return found->second;
    }
    auto shader = std::make_shared<Shader>(std::string(name));
    registry.emplace(std::string(name), shader);
    return shader;
}

void Shader::Register(std::shared_ptr<Shader> shader) {
    if (shader) {
        Registry()[shader->name()] = std::move(shader);
    }
}

void Shader::ClearRegistry() {
    Registry().clear();
}

} // namespace Engine
