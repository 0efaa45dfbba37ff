#pragma once
// How an arena started directly connects by itself: what to start, where, and as whom. Designer data:
// the addresses live in the scenes and templates, never here.

#include "engine/core/FieldTable.h"
#include "netplay/NetworkPeer.h"

#include <string>

namespace Vorn::Networking {
/// The peer types by name, for presets in scene and template files.
const Engine::EnumTable& DescribeEnum(NetworkPeer::Type);
} // namespace Vorn::Networking

namespace Vorn::Testing {

struct ConnectionPreset {
    bool enabled = false;
    bool editorOnly = true;
    /// Removes the panel's canvas when the preset connects.
    bool disableUI = false;
    /// Seconds to wait before a preset whose peer is not Client is applied.
    float waitForSeconds = 0.0f;
    Networking::NetworkPeer::Type peer = Networking::NetworkPeer::Type::None;
    std::string ip;
    std::string port;
    std::string playerId;
    std::string playerTicket;

    /// Used at all: enabled, and outside the editor only when not editorOnly.
    bool Enabled() const;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Testing
