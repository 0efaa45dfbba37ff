#pragma once
// The match result the authority sends to every client once the match has finished: one backend result
// record, carried as its MessagePack bytes in one byte block. Received copies come from the message pool
// and are reset when given back, so a receiver that keeps the result copies it with CopyTo.

#include "lumio/schema/MatchResult.h"
#include "netcode/NetworkMessage.h"

namespace Vorn::Gameplay {

class MatchResultMessage : public Netcode::NetworkMessage {
    ENGINE_TYPE("Vorn.Gameplay.MatchResultMessage")
public:
    /// Starts with an empty team list.
    Lumio::Shared::Queries::MatchResult result;

    void Serialize(Netcode::NetworkWriter& writer) const override;
    /// A block that is not a result marks the reader failed, which closes the sender's connection.
    void Deserialize(Netcode::NetworkReader& reader) override;
    /// Empties the team list; also what the pool runs when it takes the message back.
    void Reset() override;
    /// Gives `other` a deep copy of the result, as it would arrive over the wire.
    void CopyTo(MatchResultMessage& other) const;
};

} // namespace Vorn::Gameplay
