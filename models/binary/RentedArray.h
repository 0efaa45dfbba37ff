#pragma once

#include "models/binary/ByteArray.h"
#include "models/binary/BytePool.h"

#include <cstdint>
#include <iterator>
#include <ranges>
#include <span>
#include <vector>

namespace FastIO {

// A growable byte list whose storage is rented from the shared byte pool and given back with Destroy.
// A small value: copies share the storage (after Destroy on one copy the others must not be used).
// Invariant: 0 <= Count() <= Capacity(); bytes at and beyond Count() are unspecified (pool arrays come
// uncleared). A value never constructed with a capacity, or destroyed, has no storage and behaves as an
// empty list of capacity 0 (it grows on the first add), so no operation on it touches memory it lacks.
class RentedArray {
public:
    RentedArray() noexcept = default;
    // Below 1: the shared empty array (capacity 0); else an array of at least that many bytes. Count 0.
    explicit RentedArray(int32_t minimumCapacity);

    RentedArray(const RentedArray&) = default;
    RentedArray& operator=(const RentedArray&) = default;
    RentedArray(RentedArray&& other) noexcept;
    RentedArray& operator=(RentedArray&& other) noexcept;
    ~RentedArray() = default; // storage goes back only through Destroy

    // The process-wide shared pool all rented arrays come from.
    static BytePool& Default() { return BytePool::Shared(); }

    int32_t Count() const noexcept { return m_count; }
    // Negative: fails ("Count must have a non negative value"). Larger: grows, new bytes unspecified.
    void SetCount(int32_t value);

    int32_t Capacity() const noexcept { return m_buffer.Length(); }
    // Below Count fails; otherwise re-rents, copies the used bytes and gives the old array back.
    void SetCapacity(int32_t value);

    const ByteArray& Buffer() const noexcept { return m_buffer; }
    // Replaces the storage with no pool traffic; Count is clipped to the new capacity.
    void SetBuffer(ByteArray buffer) noexcept;

    // Reads check the capacity only (bytes past Count are readable but unspecified).
    uint8_t operator[](int32_t index) const;
    // Writes must be within Count.
    void Set(int32_t index, uint8_t value);

    void EnsureCapacity(int32_t minimum);
    void Add(uint8_t value);
    void AddRange(std::span<const uint8_t> bytes) { InsertRange(m_count, bytes); }
    template <std::ranges::input_range R>
    void AddRange(R&& bytes) {
        InsertRange(m_count, std::forward<R>(bytes));
    }
    void Insert(int32_t index, uint8_t value);
    // A sized contiguous sequence goes in as one block; any other sequence item by item.
    void InsertRange(int32_t index, std::span<const uint8_t> bytes);
    template <std::ranges::input_range R>
    void InsertRange(int32_t index, R&& bytes) {
        if constexpr (std::ranges::contiguous_range<R> && std::ranges::sized_range<R>) {
            InsertRange(index, std::span<const uint8_t>(std::ranges::data(bytes), std::ranges::size(bytes)));
        } else {
            CheckInsertIndex(index);
            for (auto&& value : bytes) {
                Insert(index++, static_cast<uint8_t>(value));
            }
        }
    }
    void RemoveAt(int32_t index);
    void RemoveRange(int32_t index, int32_t count);

    int32_t IndexOf(uint8_t value) const noexcept;
    int32_t IndexOf(uint8_t value, int32_t index, int32_t count) const;
    int32_t LastIndexOf(uint8_t value) const;
    int32_t LastIndexOf(uint8_t value, int32_t index, int32_t count) const;
    bool Contains(uint8_t value) const noexcept { return m_count > 0 && IndexOf(value) != -1; }

    void CopyTo(std::span<uint8_t> array) const { CopyTo(array, 0); }
    void CopyTo(std::span<uint8_t> array, int32_t arrayIndex) const { CopyTo(0, array, arrayIndex, m_count); }
    void CopyTo(int32_t index, std::span<uint8_t> array, int32_t arrayIndex, int32_t count) const;

    void Clear() noexcept { m_count = 0; }
    bool IsEmpty() const noexcept { return !m_buffer || m_count < 1; }
    std::vector<uint8_t> ToArray() const;
    // A view of the used bytes, no copy; it must not outlive the storage.
    std::span<uint8_t> ToSegment() const noexcept {
        return m_buffer.Span().first(static_cast<size_t>(m_count));
    }

    // Gives a non-empty storage back to the pool uncleared; afterwards no storage and Count 0.
    void Destroy() noexcept;

private:
    void CheckInsertIndex(int32_t index) const;

    ByteArray m_buffer;
    int32_t m_count = 0;
};

} // namespace FastIO
