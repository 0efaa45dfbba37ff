#pragma once
// The networking layer's settings as a designer asset ("Netcode.NetworkSettings" in settings files), and
// the registration of the layer's component and asset types for scene and template files.
//
//   manager->settings = Engine::Resources::Load<NetworkSettingsAsset>("Settings/Network")->settings;
//
// Its `playerAsset` and `spawnable` entries name templates by resource path; the manager resolves them
// through Resources when it starts, so they reach SpawnRegistry under their asset ids.

#include "engine/core/FieldTable.h"
#include "engine/core/ScriptableObject.h"
#include "netcode/NetworkSettings.h"

#include <cstdint>
#include <string_view>

namespace Netcode {

class NetworkSettingsAsset : public Engine::ScriptableObject {
    ENGINE_TYPE("Netcode.NetworkSettings")
public:
    NetworkSettings settings;

    static const Engine::FieldTable& DesignerFields();
    void OnLoaded() override { settings.Validate(); }
};

/// Fills `resolved` of the player asset and of each spawnable entry that names a path and is not resolved
/// yet; a path without a template is logged and stays unresolved.
void ResolveSpawnables(NetworkSettings& settings);

/// The scene id of a networked object placed in a scene file: the same on the server and every client.
std::uint64_t SceneObjectId(std::string_view sceneName, std::int64_t objectId);

/// Registers the networking layer's component and settings asset types (once; again does nothing).
void RegisterNetcodeTypes();

const Engine::EnumTable& DescribeEnum(ProcessOrder);
const Engine::EnumTable& DescribeEnum(LogLevel);
const Engine::ValueType& DescribeValue(const SpawnableAsset*);
const Engine::ValueType& DescribeValue(const NetworkSettings*);

} // namespace Netcode
