#pragma once

#include "lumio/messaging/BufferPool.h"
#include "lumio/messaging/Frame.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Lumio::Messaging {

// Cuts a TCP byte stream into frames: a 4-byte big-endian signed length N, then N payload bytes. The
// header is checked against 1..limit before anything is allocated for the payload, and the payload buffer
// then grows with the bytes that actually arrive, so a peer that announces a large frame and sends
// nothing costs nothing. After a refused header the stream is unusable; the connection must close.
class FrameStreamReader {
public:
    enum class Status {
        Ok,        // every byte was consumed
        BadHeader, // a header outside 1..limit; RejectedLength() tells it
        Stopped,   // the frame callback asked to stop
    };

    explicit FrameStreamReader(std::int32_t maxFrameSize, BufferPool* pool = nullptr)
        : maxFrameSize_(maxFrameSize), pool_(pool) {}

    // Calls onFrame(std::vector<std::uint8_t>&& payload) -> bool for each completed frame; the callback
    // owns the buffer and returns false to stop reading.
    template <class OnFrame>
    Status Feed(std::span<const std::uint8_t> bytes, OnFrame&& onFrame) {
        if (failed_) {
            return Status::BadHeader;
        }
        while (!bytes.empty()) {
            if (expected_ == 0) {
                const std::size_t take = std::min(bytes.size(), header_.size() - headerFilled_);
                std::copy_n(bytes.begin(), take,
                            header_.begin() + static_cast<std::ptrdiff_t>(headerFilled_));
                headerFilled_ += take;
                bytes = bytes.subspan(take);
                if (headerFilled_ < header_.size()) {
                    return Status::Ok;
                }
                headerFilled_ = 0;
                const std::optional<std::int32_t> length = Frame::CheckHeader(header_, maxFrameSize_);
                if (!length) {
                    failed_ = true;
                    rejectedLength_ = Frame::DecodeHeader(header_);
                    return Status::BadHeader;
                }
                expected_ = *length;
                payload_ = pool_ != nullptr ? pool_->Rent() : std::vector<std::uint8_t>{};
                continue;
            }
            const std::size_t missing = static_cast<std::size_t>(expected_) - payload_.size();
            const std::size_t take = std::min(bytes.size(), missing);
            Grow(take);
            payload_.insert(payload_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(take));
            bytes = bytes.subspan(take);
            if (payload_.size() == static_cast<std::size_t>(expected_)) {
                expected_ = 0;
                if (!onFrame(std::move(payload_))) {
                    payload_ = {};
                    return Status::Stopped;
                }
                payload_ = {};
            }
        }
        return Status::Ok;
    }

    std::int32_t RejectedLength() const { return rejectedLength_; }
    std::int32_t MaxFrameSize() const { return maxFrameSize_; }

private:
    // Geometric growth, never beyond the announced length.
    void Grow(std::size_t incoming) {
        const std::size_t needed = payload_.size() + incoming;
        if (needed <= payload_.capacity()) {
            return;
        }
        const std::size_t doubled = std::max(needed, payload_.capacity() * 2);
        payload_.reserve(std::min(doubled, static_cast<std::size_t>(expected_)));
    }

    std::int32_t maxFrameSize_;
    BufferPool* pool_;
    std::array<std::uint8_t, Frame::kHeaderSize> header_{};
    std::size_t headerFilled_ = 0;
    std::int32_t expected_ = 0; // 0 while a header is being read
    std::vector<std::uint8_t> payload_;
    bool failed_ = false;
    std::int32_t rejectedLength_ = 0;
};

} // namespace Lumio::Messaging
