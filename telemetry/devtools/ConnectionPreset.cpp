/*
 * Gives peer types and preset fields the names that designer data uses, and decides whether a
 * preset applies in the current environment.
 */
#include "telemetry/devtools/ConnectionPreset.h"

#include "engine/core/Application.h"

namespace Vorn::Networking {

// The unnamed argument only selects this overload by its type. The numbers have to agree with the
// enum, since the names are translated through this table.
const Engine::EnumTable& DescribeEnum(NetworkPeer::Type) {
    static const Engine::EnumTable table{{{"None", 0}, {"Client", 1}, {"Server", 2}, {"Host", 3}}};
    return table;
}

} // namespace Vorn::Networking

namespace Vorn::Testing {

// A preset that only has enabled set still counts in the editor alone, because editorOnly starts
// as true; a build on a device needs it switched off.
bool ConnectionPreset::Enabled() const {
    return enabled && (!editorOnly || Engine::Application::isEditor());
}

const Engine::FieldTable& ConnectionPreset::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("enabled", &ConnectionPreset::enabled)
                                  .Field("editorOnly", &ConnectionPreset::editorOnly)
                                  .Field("disableUI", &ConnectionPreset::disableUI)
                                  .Field("waitForSeconds", &ConnectionPreset::waitForSeconds)
                                  .Field("peer", &ConnectionPreset::peer)
                                  .Field("ip", &ConnectionPreset::ip)
                                  .Field("port", &ConnectionPreset::port)
                                  .Field("playerId", &ConnectionPreset::playerId)
                                  .Field("playerTicket", &ConnectionPreset::playerTicket);
    return table;
}

} // namespace Vorn::Testing
