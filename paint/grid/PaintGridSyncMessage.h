#pragma once
// One team's paint on one grid, for a player who joined late: a bitset of the grid's points (bit i of
// byte i / 8 set when point i carries the team), raw-deflated for grids of more than 2048 points. The
// label tells a late-join sync (absent, empty or "sync") from the development debugger's "debug".

#include "netcode/NetworkMessage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Painting {

class PaintGridSyncMessage : public Netcode::NetworkMessage {
    ENGINE_TYPE("Vorn.Gameplay.Painting.PaintGridSyncMessage")
public:
    static constexpr const char* Sync = "sync";
    static constexpr const char* Debug = "debug";

    enum Flags : std::uint16_t { None = 0, CompressDeflate = 1 };
    static constexpr std::uint16_t KnownFlags = CompressDeflate;

    std::optional<std::string> label;
    std::uint32_t gridId = 0;
    std::uint8_t teamValue = 0;
    std::uint16_t flags = None;
    std::vector<std::uint8_t> payload;

    /// Whether the message asks to be applied: no label, an empty one or "sync".
    bool IsSync() const { return !label || label->empty() || *label == Sync; }

    void Serialize(Netcode::NetworkWriter& writer) const override;
    void Deserialize(Netcode::NetworkReader& reader) override;
    void Reset() override;
};

} // namespace Vorn::Gameplay::Painting
