#pragma once

#include "models/binary/ByteArray.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

namespace FastIO {

// A thread-safe pool of byte arrays in power-of-two size classes from 16 bytes to 1 MiB; each class keeps
// up to MaxRetainedPerClass arrays. Rented arrays come uncleared. Larger requests get an exact array that is
// dropped when given back. Giving back an array the pool already holds, or one of a size it does not pool,
// is harmless: the pool keeps at most one reference to each array.
class BytePool {
public:
    static constexpr int32_t MinClassSize = 16;
    static constexpr int32_t MaxClassSize = 1024 * 1024;
    static constexpr int32_t MaxRetainedPerClass = 32;

    BytePool() = default;
    BytePool(const BytePool&) = delete;
    BytePool& operator=(const BytePool&) = delete;

    // The process-wide pool, shared by every thread.
    static BytePool& Shared();

    // An array of at least minimumLength bytes; 0 gives the empty array; a negative length fails.
    ByteArray Rent(int32_t minimumLength);
    // Gives an array back; the caller must not use its bytes afterwards.
    void Return(ByteArray array);

    // Drops every kept array (tests reset the shared pool between cases with this).
    void Clear();
    // How many arrays the pool keeps now, over all classes.
    int32_t RetainedCount() const;

private:
    static constexpr int ClassCount = 17; // 2^4 .. 2^20

    struct SizeClass {
        mutable std::mutex lock;
        std::vector<ByteArray> arrays;
    };

    static int ClassOf(int32_t minimumLength) noexcept;

    std::array<SizeClass, ClassCount> m_classes;
};

} // namespace FastIO
