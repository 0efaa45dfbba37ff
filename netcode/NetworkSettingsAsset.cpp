#include "netcode/NetworkSettingsAsset.h"

#include "engine/assets/Resources.h"
#include "engine/core/AssetType.h"
#include "engine/core/Log.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkManager.h"

#include <string>

namespace Netcode {

namespace {

const Engine::FieldTable& SpawnableFields() {
    static const auto table =
        Engine::FieldTable().Field("path", &SpawnableAsset::path).Field("assetId", &SpawnableAsset::assetId);
    return table;
}

const Engine::FieldTable& SettingsFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("serverTickRate", &NetworkSettings::serverTickRate)
                                  .Field("dontDestroyOnLoad", &NetworkSettings::dontDestroyOnLoad)
                                  .Field("runInBackground", &NetworkSettings::runInBackground)
                                  .Field("startOnHeadless", &NetworkSettings::startOnHeadless)
                                  .Field("offlineScene", &NetworkSettings::offlineScene)
                                  .Field("onlineScene", &NetworkSettings::onlineScene)
                                  .Field("defaultNetworkAddress", &NetworkSettings::defaultNetworkAddress)
                                  .Field("defaultPort", &NetworkSettings::defaultPort)
                                  .Field("maxConnections", &NetworkSettings::maxConnections)
                                  .Field("ServerReceive", &NetworkSettings::ServerReceive)
                                  .Field("ClientReceive", &NetworkSettings::ClientReceive)
                                  .Field("LogLevel", &NetworkSettings::logLevel)
                                  .Field("autoCreatePlayer", &NetworkSettings::autoCreatePlayer)
                                  .Field("playerAsset", &NetworkSettings::playerAsset)
                                  .Field("spawnable", &NetworkSettings::spawnable)
                                  .Field("maxMessageSize", &NetworkSettings::maxMessageSize);
    return table;
}

void AssignSceneId(Engine::Component& component, std::string_view sceneName, std::int64_t objectId) {
    static_cast<NetworkIdentity&>(component).SetSceneId(SceneObjectId(sceneName, objectId));
}

void Resolve(SpawnableAsset& asset) {
    if (asset.resolved != nullptr || asset.path.empty()) {
        return;
    }
    asset.resolved = Engine::Resources::Load<Engine::GameObject>(asset.path);
    if (asset.resolved == nullptr) {
        Engine::Debug::LogError("Network settings: no template at '" + asset.path + "' for asset id '" +
                                asset.assetId + "'");
    }
}

} // namespace

const Engine::FieldTable& NetworkSettingsAsset::DesignerFields() {
    static const auto table = Engine::FieldTable().Embed(&NetworkSettingsAsset::settings, SettingsFields());
    return table;
}

void ResolveSpawnables(NetworkSettings& settings) {
    Resolve(settings.playerAsset);
    for (auto& asset : settings.spawnable) {
        Resolve(asset);
    }
}

std::uint64_t SceneObjectId(std::string_view sceneName, std::int64_t objectId) {
    // FNV-1a over the scene name, a separator and the decimal id: stable on every machine and build.
    std::uint64_t hash = 14695981039346656037ull;
    auto add = [&hash](std::string_view text) {
        for (const char c : text) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
    };
    add(sceneName);
    add("/");
    add(std::to_string(objectId));
    return hash == 0 ? 1 : hash; // 0 means "not a scene object"
}

void RegisterNetcodeTypes() {
    static const bool done = [] {
        static const auto identity = Engine::FieldTable().OnSceneRead(&AssignSceneId);
        Engine::ComponentType::AttachFields(Engine::ComponentType::Of<NetworkIdentity>(), identity);
        static const auto manager = Engine::FieldTable().Field("settings", &NetworkManager::settings);
        Engine::ComponentType::AttachFields(Engine::ComponentType::Of<NetworkManager>(), manager);
        Engine::AssetType::Of<NetworkSettingsAsset>();
        return true;
    }();
    (void)done;
}

const Engine::EnumTable& DescribeEnum(ProcessOrder) {
    static const Engine::EnumTable table{{{"None", 0},
                                          {"BeforeUpdate", 1},
                                          {"OnUpdate", 2},
                                          {"AfterUpdate", 3},
                                          {"BeforeFixedUpdate", 4},
                                          {"OnFixedUpdate", 5},
                                          {"AfterFixedUpdate", 6},
                                          {"BeforeLateUpdate", 7},
                                          {"OnLateUpdate", 8}},
                                         false};
    return table;
}

const Engine::EnumTable& DescribeEnum(LogLevel) {
    static const Engine::EnumTable table{{{"None", 0}, {"Error", 1}, {"Warning", 2}, {"Debug", 3}}, false};
    return table;
}

const Engine::ValueType& DescribeValue(const SpawnableAsset*) {
    static const Engine::ValueType type = [] {
        Engine::ValueType t;
        t.kind = Engine::ValueKind::Record;
        t.name = "spawnable asset";
        t.record = &SpawnableFields();
        return t;
    }();
    return type;
}

const Engine::ValueType& DescribeValue(const NetworkSettings*) {
    static const Engine::ValueType type = [] {
        Engine::ValueType t;
        t.kind = Engine::ValueKind::Record;
        t.name = "network settings";
        t.record = &SettingsFields();
        t.afterRead = [](void* settings) { static_cast<NetworkSettings*>(settings)->Validate(); };
        return t;
    }();
    return type;
}

} // namespace Netcode
