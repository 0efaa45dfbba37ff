#pragma once
// A fixed-capacity ring buffer: pushing onto a full buffer overwrites the element at the other end, so
// it always holds the latest Capacity() items. Element 0 is the front.
//
// Misuse throws as a standard container does: std::invalid_argument for a bad capacity or too many
// items, std::out_of_range for an index outside the elements, std::logic_error for reading or popping an
// empty buffer. Callers treat these as programming errors.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Networking {

template <class T>
class CircularBuffer {
public:
    explicit CircularBuffer(int capacity) : CircularBuffer(capacity, std::span<const T>{}) {}
    CircularBuffer(int capacity, std::initializer_list<T> items)
        : CircularBuffer(capacity, std::span<const T>(items.begin(), items.size())) {}
    /// Copies the items to the front, in order.
    CircularBuffer(int capacity, std::span<const T> items) {
        if (capacity <= 0) {
            throw std::invalid_argument("Circular buffer cannot have negative or zero capacity.");
        }
        if (items.size() > static_cast<std::size_t>(capacity)) {
            throw std::invalid_argument("Too many items to fit circular buffer");
        }
        buffer_.resize(static_cast<std::size_t>(capacity));
        capacity_ = capacity;
        std::copy(items.begin(), items.end(), buffer_.begin());
        size_ = static_cast<int>(items.size());
        start_ = 0;
        end_ = size_ == capacity_ ? 0 : size_;
    }

    int Capacity() const { return capacity_; }
    int Size() const { return size_; }
    bool IsFull() const { return size_ == capacity_; }
    bool IsEmpty() const { return size_ == 0; }

    const T& Front() const {
        ThrowIfEmpty();
        return buffer_[static_cast<std::size_t>(start_)];
    }
    const T& Back() const {
        ThrowIfEmpty();
        return buffer_[static_cast<std::size_t>((end_ != 0 ? end_ : capacity_) - 1)];
    }

    T& operator[](int index) { return buffer_[Slot(index)]; }
    const T& operator[](int index) const { return buffer_[Slot(index)]; }

    /// Adds at the back; when full, the front element is lost.
    void PushBack(T item) {
        buffer_[static_cast<std::size_t>(end_)] = std::move(item);
        Increment(end_);
        if (IsFull()) {
            start_ = end_;
        } else {
            ++size_;
        }
    }
    /// Adds at the front; when full, the back element is lost.
    void PushFront(T item) {
        Decrement(start_);
        buffer_[static_cast<std::size_t>(start_)] = std::move(item);
        if (IsFull()) {
            end_ = start_;
        } else {
            ++size_;
        }
    }
    void PopBack() {
        ThrowIfEmpty();
        Decrement(end_);
        buffer_[static_cast<std::size_t>(end_)] = T{};
        --size_;
    }
    void PopFront() {
        ThrowIfEmpty();
        buffer_[static_cast<std::size_t>(start_)] = T{};
        Increment(start_);
        --size_;
    }

    /// Reallocates, keeping the elements in order at the front.
    void SetCapacity(int newCapacity) {
        if (newCapacity <= 0) {
            throw std::invalid_argument("Circular buffer cannot have negative or zero capacity.");
        }
        if (size_ > newCapacity) {
            throw std::invalid_argument("Too many items to fit circular buffer");
        }
        std::vector<T> items = ToArray();
        items.resize(static_cast<std::size_t>(newCapacity));
        buffer_ = std::move(items);
        capacity_ = newCapacity;
        start_ = 0;
        end_ = size_ == capacity_ ? 0 : size_;
    }

    std::vector<T> ToArray() const {
        std::vector<T> out;
        out.reserve(static_cast<std::size_t>(size_));
        const auto [front, wrapped] = ToArraySegments();
        out.insert(out.end(), front.begin(), front.end());
        out.insert(out.end(), wrapped.begin(), wrapped.end());
        return out;
    }
    /// The elements as two contiguous ranges: the front part, then the wrapped part (maybe empty).
    std::pair<std::span<const T>, std::span<const T>> ToArraySegments() const {
        const std::span<const T> all(buffer_);
        if (IsEmpty()) {
            return {all.subspan(0, 0), all.subspan(0, 0)};
        }
        if (start_ < end_) {
            return {all.subspan(static_cast<std::size_t>(start_), static_cast<std::size_t>(size_)),
                    all.subspan(0, 0)};
        }
        return {all.subspan(static_cast<std::size_t>(start_)),
                all.subspan(0, static_cast<std::size_t>(end_))};
    }

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;
        Iterator() = default;
        Iterator(const CircularBuffer* owner, int index) : owner_(owner), index_(index) {}
        const T& operator*() const { return (*owner_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const Iterator& other) const = default;

    private:
        const CircularBuffer* owner_ = nullptr;
        int index_ = 0;
    };
    /// Front to back.
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size_}; }

private:
    void ThrowIfEmpty() const {
        if (IsEmpty()) {
            throw std::logic_error("Cannot access an empty buffer.");
        }
    }
    std::size_t Slot(int index) const {
        if (IsEmpty()) {
            throw std::out_of_range("Cannot access index " + std::to_string(index) + ". Buffer is empty");
        }
        if (index < 0 || index >= size_) {
            throw std::out_of_range("Cannot access index " + std::to_string(index) + ". Buffer size is " +
                                    std::to_string(size_));
        }
        return static_cast<std::size_t>(index < capacity_ - start_ ? start_ + index
                                                                   : start_ + index - capacity_);
    }
    void Increment(int& index) const {
        if (++index == capacity_) {
            index = 0;
        }
    }
    void Decrement(int& index) const {
        if (index == 0) {
            index = capacity_;
        }
        --index;
    }

    std::vector<T> buffer_;
    int start_ = 0;
    int end_ = 0;
    int size_ = 0;
    int capacity_ = 0;
};

} // namespace Vorn::Networking
