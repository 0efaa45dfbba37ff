#pragma once

// Several records sent as one frame (MessageBatch), or kept as separate record byte arrays
// (ByteMessageBatch).

#include "lumio/messaging/MessageSerializer.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace Lumio::Messaging {

// Records appended to one rented writer; the send call takes the written bytes as one frame. The writer
// goes back to the pool on Dispose or when the batch is dropped.
class MessageBatch {
public:
    // The serializer must outlive the batch.
    explicit MessageBatch(const MessageSerializer& serializer)
        : serializer_(&serializer), writer_(MessageSerializer::RentWriter()) {}

    template <MessageType T>
    MessageBatch& Write(const T& message) {
        serializer_->WriteMessage(*writer_, message);
        return *this;
    }

    // The records written so far (empty after Dispose).
    std::span<const std::uint8_t> Bytes() const {
        return writer_ ? writer_->ToArraySegment() : std::span<const std::uint8_t>();
    }
    bool IsEmpty() const { return Bytes().empty(); }
    const MessageSerializer& Serializer() const { return *serializer_; }

    void Dispose() { writer_.reset(); }

private:
    const MessageSerializer* serializer_;
    PooledWriter writer_;
};

// Each record its own byte array, in the order written.
class ByteMessageBatch {
public:
    ByteMessageBatch(const MessageSerializer& serializer, std::size_t capacity) : serializer_(&serializer) {
        messages_.reserve(capacity);
    }

    template <MessageType T>
    ByteMessageBatch& Write(const T& message) {
        messages_.push_back(serializer_->SerializeWithIdPrefix(message));
        return *this;
    }

    const std::vector<std::vector<std::uint8_t>>& ToArray() const { return messages_; }

private:
    const MessageSerializer* serializer_;
    std::vector<std::vector<std::uint8_t>> messages_;
};

} // namespace Lumio::Messaging
