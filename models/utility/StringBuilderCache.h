#pragma once

// One reusable text builder (a std::string used for its capacity) per thread, for short texts built
// often. Acquire hands the thread's cached builder out, emptied, when it is big enough; Release offers a
// builder back. A builder handed out must not be used after it was released.

#include <cstddef>
#include <string>

namespace Lumio::Utility {

class StringBuilderCache {
public:
    static constexpr std::size_t MAX_BUILDER_SIZE = 16384;
    static constexpr std::size_t DEFAULT_CAPACITY = 32;

    StringBuilderCache() = delete;

    // An empty builder with room for at least `capacity` characters. The cached one when the request is
    // at most MAX_BUILDER_SIZE and it is big enough; otherwise a new one, and a cached one that was too
    // small stays cached.
    static std::string Acquire(std::size_t capacity = DEFAULT_CAPACITY);

    // A builder of capacity up to MAX_BUILDER_SIZE becomes the thread's cached one, replacing any before.
    static void Release(std::string&& builder);

    // The builder's text; the builder is then released.
    static std::string ToStringRelease(std::string&& builder);

    // Drops the calling thread's cached builder (between tests).
    static void Reset();
};

} // namespace Lumio::Utility
