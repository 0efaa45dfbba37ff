/*
 * Puts one team's paint message on the wire and takes it off again; both methods must name the
 * same fields in the same order and widths, or every later field is misread.
 */
#include "paint/grid/PaintGridSyncMessage.h"

namespace Vorn::Gameplay::Painting {

void PaintGridSyncMessage::Serialize(Netcode::NetworkWriter& writer) const {
    writer.WriteOptionalString(label);
    writer.WriteUInt32(gridId);
    writer.WriteByte(teamValue);
    writer.WriteUInt16(flags);
    writer.WriteBytesAndSize(payload);
}

void PaintGridSyncMessage::Deserialize(Netcode::NetworkReader& reader) {
    label = reader.ReadString();
    gridId = reader.ReadUInt32();
    teamValue = reader.ReadByte();
    flags = reader.ReadUInt16();
    // Drops bytes left from an earlier use before the read.
    payload.clear();
    reader.ReadBytesAndSize(payload);
}

void PaintGridSyncMessage::Reset() {
    label.reset();
    gridId = 0;
    teamValue = 0;
    flags = None;
    payload.clear();
}

} // namespace Vorn::Gameplay::Painting
