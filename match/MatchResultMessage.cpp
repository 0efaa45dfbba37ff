/*
 * Sends a match result as one encoded byte block and reads it back; CopyTo runs the same two steps
 * in memory.
 */
#include "match/MatchResultMessage.h"

#include "engine/core/Log.h"
#include "lumio/schema/RecordCodec.h"

#include <utility>

namespace Vorn::Gameplay {

using Lumio::Shared::Queries::MatchResult;

void MatchResultMessage::Serialize(Netcode::NetworkWriter& writer) const {
    const auto encoded = Lumio::Messaging::Encode(result);
    if (!encoded) {
        Engine::Debug::LogError("MatchResultMessage: the result could not be encoded");
        // A block is written even on failure, because Deserialize reads one in any case.
        writer.WriteBytesAndSize({});
        return;
    }
    writer.WriteBytesAndSize(encoded.Value());
}

void MatchResultMessage::Deserialize(Netcode::NetworkReader& reader) {
    // Cleared first because message objects are reused: a failed read then leaves no teams instead
    // of an earlier result.
    result.teams.clear();
    const auto block = reader.ReadBytesAndSizeSegment();
    if (!block) {
        reader.Fail();
        return;
    }
    auto decoded = Lumio::Messaging::Decode<MatchResult>(*block);
    if (!decoded) {
        reader.Fail();
        return;
    }
    result = std::move(decoded).Value();
}

void MatchResultMessage::Reset() {
    result.teams.clear();
}

void MatchResultMessage::CopyTo(MatchResultMessage& other) const {
    Netcode::NetworkWriter writer;
    Serialize(writer);
    Netcode::NetworkReader reader(writer.ToSpan());
    other.Deserialize(reader);
}

} // namespace Vorn::Gameplay
