#pragma once
// The authority's switch for the developer channel and who may join it, as a designer asset
// ("Vorn.Networking.DeveloperChannelSettings", loaded from Resources "Settings/DeveloperChannel").
//
// The register request carries no credential, and the stream carries the server's log lines: without the
// asset, or with `enabled` off, no developer channel exists and no connection ever gets the stream.

#include "engine/core/FieldTable.h"
#include "engine/core/ScriptableObject.h"

#include <string>
#include <vector>

namespace Vorn::Networking {

class DeveloperChannelSettings : public Engine::ScriptableObject {
    ENGINE_TYPE("Vorn.Networking.DeveloperChannelSettings")
public:
    static constexpr const char* ResourcePath = "Settings/DeveloperChannel";

    bool enabled = false;
    /// Remote addresses (as the transport gives them, e.g. "127.0.0.1") admitted as developer connections.
    std::vector<std::string> allowedAddresses;

    static bool Admits(const std::vector<std::string>& allowedAddresses, const std::string& address);

    static const Engine::FieldTable& DesignerFields();
    /// The loaded asset, or null (logged by the loader) when there is none.
    static const DeveloperChannelSettings* Load();
};

} // namespace Vorn::Networking
