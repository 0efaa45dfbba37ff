#include "netcode/ObjectState.h"

#include "netcode/NetworkBehaviour.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkWriterPool.h"

namespace Netcode {

namespace {
void WritePart(NetworkBehaviour& behaviour, NetworkWriter& writer, bool initialState) {
    auto part = NetworkWriterPool::Get();
    behaviour.OnSerialize(*part, initialState);
    writer.WritePackedUInt32(static_cast<std::uint32_t>(part->Position()));
    writer.WriteBytes(part->ToSpan());
}

bool ReadPart(NetworkBehaviour& behaviour, NetworkReader& reader, bool initialState) {
    const std::uint32_t length = reader.ReadPackedUInt32();
    const auto bytes = reader.ReadBytes(length);
    if (reader.Failed()) {
        return false;
    }
    NetworkReader part(bytes);
    behaviour.OnDeserialize(part, initialState);
    return !part.Failed() && part.Remaining() == 0;
}
} // namespace

void ObjectState::WriteFull(NetworkIdentity& identity, NetworkWriter& writer) {
    for (NetworkBehaviour* behaviour : identity.NetworkBehaviours()) {
        WritePart(*behaviour, writer, true);
    }
}

std::uint64_t ObjectState::DueMask(NetworkIdentity& identity, double now, double defaultInterval) {
    const auto& behaviours = identity.NetworkBehaviours();
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < behaviours.size() && i < 64; ++i) {
        NetworkBehaviour* b = behaviours[i];
        const double interval = b->syncInterval >= 0.0f ? b->syncInterval : defaultInterval;
        if (b->IsAlive() && b->HasChanges() && now - b->lastSyncTime >= interval) {
            mask |= std::uint64_t{1} << i;
        }
    }
    return mask;
}

void ObjectState::WriteDeltaParts(NetworkIdentity& identity, NetworkWriter& writer, std::uint64_t mask,
                                  int connectionId) {
    const auto& behaviours = identity.NetworkBehaviours();
    writer.WritePackedUInt64(mask);
    for (std::size_t i = 0; i < behaviours.size() && i < 64; ++i) {
        if ((mask & (std::uint64_t{1} << i)) == 0) {
            continue;
        }
        auto part = NetworkWriterPool::Get();
        if (connectionId >= 0) {
            behaviours[i]->SerializeDeltaFor(*part, connectionId);
        } else {
            behaviours[i]->OnSerialize(*part, false);
        }
        writer.WritePackedUInt32(static_cast<std::uint32_t>(part->Position()));
        writer.WriteBytes(part->ToSpan());
    }
}

bool ObjectState::NeedsOwnDelta(NetworkIdentity& identity, std::uint64_t mask, int connectionId) {
    const auto& behaviours = identity.NetworkBehaviours();
    for (std::size_t i = 0; i < behaviours.size() && i < 64; ++i) {
        if ((mask & (std::uint64_t{1} << i)) != 0 && behaviours[i]->HasFullStateMark(connectionId)) {
            return true;
        }
    }
    return false;
}

void ObjectState::CompleteDelta(NetworkIdentity& identity, std::uint64_t mask, double now,
                                double defaultInterval) {
    const auto& behaviours = identity.NetworkBehaviours();
    for (std::size_t i = 0; i < behaviours.size() && i < 64; ++i) {
        if ((mask & (std::uint64_t{1} << i)) == 0) {
            continue;
        }
        NetworkBehaviour* b = behaviours[i];
        b->ClearAllDirtyBits();
        // The remainder carries over, so frames that do not fall on the interval still give its rate;
        // a behaviour more than one interval behind (idle, or a long frame) starts again from now.
        const double interval = b->syncInterval >= 0.0f ? b->syncInterval : defaultInterval;
        b->lastSyncTime += interval;
        if (now - b->lastSyncTime >= interval) {
            b->lastSyncTime = now;
        }
    }
}

bool ObjectState::WriteDelta(NetworkIdentity& identity, NetworkWriter& writer, double now,
                             double defaultInterval) {
    const std::uint64_t mask = DueMask(identity, now, defaultInterval);
    if (mask == 0) {
        return false;
    }
    WriteDeltaParts(identity, writer, mask);
    CompleteDelta(identity, mask, now, defaultInterval);
    return true;
}

bool ObjectState::Read(NetworkIdentity& identity, std::span<const std::uint8_t> bytes, bool initialState) {
    const auto& behaviours = identity.NetworkBehaviours();
    NetworkReader reader(bytes);
    if (initialState) {
        for (NetworkBehaviour* behaviour : behaviours) {
            if (!ReadPart(*behaviour, reader, true)) {
                return false;
            }
        }
        return reader.Remaining() == 0;
    }
    const std::uint64_t mask = reader.ReadPackedUInt64();
    if (reader.Failed()) {
        return false;
    }
    for (std::size_t i = 0; i < 64; ++i) {
        if ((mask & (std::uint64_t{1} << i)) == 0) {
            continue;
        }
        if (i >= behaviours.size() || !ReadPart(*behaviours[i], reader, false)) {
            return false;
        }
    }
    return reader.Remaining() == 0;
}

} // namespace Netcode
