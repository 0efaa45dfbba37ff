#pragma once

#include <cstdint>
#include <string>

namespace FastIO {

// A one-slot-per-thread cache of text builders. A builder is a std::u16string (UTF-16 code units) whose
// capacity is the builder's capacity; moving it in and out of the cache keeps its storage, so short texts
// reuse one allocation per thread. Builders above MAX_BUILDER_SIZE units are never cached.
class StringBuilderPool {
public:
    static constexpr int32_t MAX_BUILDER_SIZE = 360;

    // This thread's cached builder, emptied, when it is large enough and the request is at most
    // MAX_BUILDER_SIZE; otherwise a new builder with that capacity (the cache is left alone).
    static std::u16string Acquire(int32_t capacity);
    // Caches a builder of capacity at most MAX_BUILDER_SIZE for this thread, replacing any cached one.
    static void Release(std::u16string&& builder);
    // The builder's text; the builder itself goes back through Release.
    static std::u16string GetStringAndRelease(std::u16string&& builder);

    // Drops this thread's cached builder (lets tests start from a known state).
    static void Clear() noexcept;
    // Capacity of this thread's cached builder, or -1 when there is none.
    static int32_t CachedCapacity() noexcept;
};

} // namespace FastIO
