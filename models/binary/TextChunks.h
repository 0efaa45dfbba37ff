#pragma once

#include "models/binary/StringBuilderPool.h"
#include "models/binary/TextDecoder.h"
#include "models/binary/TextEncoder.h"
#include "models/binary/TextEncoding.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Internal: the text body loops shared by the stream writer and reader and the binary buffer, so that all
// of them produce and accept the same bytes.
namespace FastIO::TextChunks {

constexpr int32_t LargeByteBufferSize = 256;
constexpr int32_t MaxCharBytesSize = 128;

// Encodes a text whose byte count is known: at once when it fits the large buffer, else in chunks of at
// most maxChars units through the stateful encoder (which joins a surrogate pair split between chunks).
// sink(std::span<const uint8_t>) receives the bytes in order.
template <class Sink>
void Encode(const TextEncoding& encoding, TextEncoder& encoder, std::u16string_view text, int32_t byteCount,
            std::span<uint8_t> largeBuffer, int32_t maxChars, Sink&& sink) {
    if (byteCount <= LargeByteBufferSize) {
        int32_t n = encoding.GetBytes(text, largeBuffer);
        sink(std::span<const uint8_t>(largeBuffer.data(), static_cast<size_t>(n)));
        return;
    }
    encoder.Reset();
    for (size_t start = 0; start < text.size();) {
        size_t count = std::min(text.size() - start, static_cast<size_t>(maxChars));
        bool last = start + count == text.size();
        int32_t n = encoder.GetBytes(text.substr(start, count), largeBuffer, last);
        sink(std::span<const uint8_t>(largeBuffer.data(), static_cast<size_t>(n)));
        start += count;
    }
}

// Decodes a text body of `length` bytes (length > 0). readChunk(int32_t want) returns the next 1..want
// bytes or fails. Each call of `append(const char16_t*, size_t, bool whole)` gets the decoded units of a
// chunk; whole is true when the first chunk was the entire text.
template <class ReadChunk, class Append>
void Decode(TextDecoder& decoder, int32_t length, std::span<char16_t> charBuffer, ReadChunk&& readChunk,
            Append&& append) {
    decoder.Reset();
    int32_t position = 0;
    do {
        int32_t want = std::min(MaxCharBytesSize, length - position);
        std::span<const uint8_t> chunk = readChunk(want);
        auto n = static_cast<int32_t>(chunk.size());
        int32_t chars = decoder.GetChars(chunk, charBuffer, position + n == length);
        append(charBuffer.data(), static_cast<size_t>(chars), position == 0 && n == length);
        position += n;
    } while (position < length);
}

// The whole text as a new string: directly when it came in one chunk, else through a pooled builder.
template <class ReadChunk>
std::u16string DecodeToString(TextDecoder& decoder, int32_t length, int32_t builderCapacity,
                              std::span<char16_t> charBuffer, ReadChunk&& readChunk) {
    std::u16string whole;
    std::u16string builder;
    bool building = false;
    Decode(decoder, length, charBuffer, readChunk, [&](const char16_t* chars, size_t count, bool isWhole) {
        if (isWhole) {
            whole.assign(chars, count);
            return;
        }
        if (!building) {
            builder = StringBuilderPool::Acquire(builderCapacity);
            building = true;
        }
        builder.append(chars, count);
    });
    if (building) {
        return StringBuilderPool::GetStringAndRelease(std::move(builder));
    }
    return whole;
}

// The whole text into the caller's string, reusing its storage.
template <class ReadChunk>
void DecodeInto(TextDecoder& decoder, int32_t length, std::span<char16_t> charBuffer, ReadChunk&& readChunk,
                std::u16string& result) {
    result.clear();
    Decode(decoder, length, charBuffer, readChunk,
           [&](const char16_t* chars, size_t count, bool) { result.append(chars, count); });
}

} // namespace FastIO::TextChunks
