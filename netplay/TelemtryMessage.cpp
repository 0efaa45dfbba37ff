/*
 * Copies, writes, reads and clears one set of performance figures. The fields travel untagged, so
 * Serialize and Deserialize must keep the same order, methods and ranges, or each value after a
 * mismatch is misread.
 */
#include "netplay/TelemtryMessage.h"

#include "netplay/NetworkCompression.h"

namespace Vorn::Networking {

void TelemtryMessage::CopyTo(TelemtryMessage& other) const {
    other.minFps = minFps;
    other.avgFps = avgFps;
    other.maxFps = maxFps;
    other.packetsSentPerSecond = packetsSentPerSecond;
    other.upSpeedPerSecond = upSpeedPerSecond;
    other.packetsReceivedPerSecond = packetsReceivedPerSecond;
    other.downSpeedPerSecond = downSpeedPerSecond;
}

void TelemtryMessage::Serialize(Netcode::NetworkWriter& writer) const {
    writer.WriteByte(minFps);
    writer.WriteByte(avgFps);
    writer.WriteByte(maxFps);
    writer.WritePackedInt32(packetsSentPerSecond);
    // The range is cut into 65534 steps, so a rate is kept to within about 0.78 bytes per second.
    // The reader must pass the same 0..MaxSpeedPerSecond to scale it back.
    NetworkCompression::WriteCompressed(writer, CompressionMethod::ToShort, upSpeedPerSecond, 0.0f,
                                        MaxSpeedPerSecond);
    writer.WritePackedInt32(packetsReceivedPerSecond);
    NetworkCompression::WriteCompressed(writer, CompressionMethod::ToShort, downSpeedPerSecond, 0.0f,
                                        MaxSpeedPerSecond);
}

void TelemtryMessage::Deserialize(Netcode::NetworkReader& reader) {
    minFps = reader.ReadByte();
    avgFps = reader.ReadByte();
    maxFps = reader.ReadByte();
    packetsSentPerSecond = reader.ReadPackedInt32();
    upSpeedPerSecond =
        NetworkCompression::ReadCompressedSingle(reader, CompressionMethod::ToShort, 0.0f, MaxSpeedPerSecond);
    packetsReceivedPerSecond = reader.ReadPackedInt32();
    downSpeedPerSecond =
        NetworkCompression::ReadCompressedSingle(reader, CompressionMethod::ToShort, 0.0f, MaxSpeedPerSecond);
}

void TelemtryMessage::Reset() {
    // Clears by copying a fresh message over this one, so a field left out of CopyTo would also
    // keep its old value here.
    TelemtryMessage{}.CopyTo(*this);
}

} // namespace Vorn::Networking
