#pragma once

// Tells when memory that lock-free readers may still stand on can be freed, without making readers wait.
//
// Readers count themselves in one of two slots, chosen by the parity of the epoch they saw when entering.
// A writer that has unlinked some objects (so that readers entering from now on cannot reach them) calls
// Begin, which moves the epoch on: new readers count in the other slot, and the objects are safe to free
// once Drained(epoch returned by Begin) holds, that is once every reader of that epoch has left. Begin may
// only be called again after that epoch drained, so the slot of the new epoch is free of older readers.
// Readers that stay inside for long only hold back the objects unlinked while they were in.
//
// Why it is safe: every unlink and the epoch step are seq_cst stores made before the seq_cst load in
// Drained. A reader enters with a seq_cst increment followed by a seq_cst re-read of the epoch; if it was
// counted after Drained looked, its later loads come after the unlinks and cannot reach the objects, and
// if it saw the old epoch before the step, Drained sees its count until it leaves (its release decrement
// then orders its reads before the freeing).

#include <array>
#include <atomic>
#include <cstdint>

namespace Lumio::Utility {

class GracePeriod {
public:
    using Slot = std::atomic<std::int64_t>;

    // Counts the calling reader in; pass the slot to Leave when done.
    Slot& Enter() const {
        while (true) {
            const std::uint64_t epoch = epoch_.load(std::memory_order_seq_cst);
            Slot& slot = slots_[epoch & 1];
            slot.fetch_add(1, std::memory_order_seq_cst);
            if (epoch_.load(std::memory_order_seq_cst) == epoch) {
                return slot;
            }
            slot.fetch_sub(1,
                           std::memory_order_seq_cst); // a grace period began meanwhile: count in the new one
        }
    }

    static void Leave(Slot& slot) { slot.fetch_sub(1, std::memory_order_seq_cst); }

    // Starts a grace period for everything unlinked so far; returns the epoch whose readers must leave.
    // Callers serialise Begin and Drained among themselves.
    std::uint64_t Begin() {
        const std::uint64_t epoch = epoch_.load(std::memory_order_seq_cst);
        epoch_.store(epoch + 1, std::memory_order_seq_cst);
        return epoch;
    }

    // True once no reader that entered in `epoch` (or before) is still inside.
    bool Drained(std::uint64_t epoch) const { return slots_[epoch & 1].load(std::memory_order_seq_cst) == 0; }

private:
    std::atomic<std::uint64_t> epoch_{0};
    mutable std::array<Slot, 2> slots_{};
};

} // namespace Lumio::Utility
