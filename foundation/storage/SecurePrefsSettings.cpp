#include "foundation/storage/SecurePrefsSettings.h"

#include "engine/core/Log.h"
#include "foundation/storage/SecureCipher.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace SharedUtility {

namespace {

bool Configure(std::string_view json, std::string_view source) {
    const auto document = nlohmann::json::parse(json, nullptr, false);
    const auto text = [&](const char* name) -> std::string {
        if (!document.is_object()) {
            return {};
        }
        const auto found = document.find(name);
        return found != document.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    if (!SecureCipher::Configure(text("key"), text("iv"))) {
        Engine::Debug::LogError("SecurePrefsSettings: " + std::string(source) +
                                " has no usable \"key\" and \"iv\" (16 printable ASCII characters each)");
        return false;
    }
    return true;
}

} // namespace

bool SecurePrefsSettings::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Engine::Debug::LogError("SecurePrefsSettings: cannot read " + path);
        return false;
    }
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Configure(json, path);
}

bool SecurePrefsSettings::Apply(std::string_view json) {
    return Configure(json, "the settings");
}

} // namespace SharedUtility
