#pragma once
// The two heaps of the k-d tree queries: a min-heap of queued visits by distance, and a bounded heap
// keeping the k smallest (index, squared distance) pairs, emptied farthest first. Both keep their storage
// between uses, so a warmed-up query allocates nothing.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

/// A binary min-heap of T ordered by T::distance.
template <class T>
class KDMinHeap {
public:
    explicit KDMinHeap(std::size_t capacity = 0) { items_.reserve(capacity); }

    bool Empty() const { return items_.empty(); }
    std::size_t Count() const { return items_.size(); }
    void Clear() { items_.clear(); }
    void Push(const T& item) {
        items_.push_back(item);
        for (std::size_t i = items_.size() - 1; i > 0;) {
            const std::size_t parent = (i - 1) / 2;
            if (!(items_[i].distance < items_[parent].distance)) {
                break;
            }
            std::swap(items_[i], items_[parent]);
            i = parent;
        }
    }
    /// The nearest item, removed. The heap must not be empty.
    T Pop() {
        T top = items_.front();
        items_.front() = items_.back();
        items_.pop_back();
        for (std::size_t i = 0;;) {
            const std::size_t left = 2 * i + 1;
            const std::size_t right = left + 1;
            std::size_t smallest = i;
            if (left < items_.size() && items_[left].distance < items_[smallest].distance) {
                smallest = left;
            }
            if (right < items_.size() && items_[right].distance < items_[smallest].distance) {
                smallest = right;
            }
            if (smallest == i) {
                break;
            }
            std::swap(items_[i], items_[smallest]);
            i = smallest;
        }
        return top;
    }

private:
    std::vector<T> items_;
};

/// At most k (index, squared distance) pairs: the k smallest pushed, a tie with the largest replacing it.
class KSmallestHeap {
public:
    explicit KSmallestHeap(int k) : k_(k < 1 ? 1 : static_cast<std::size_t>(k)) { items_.reserve(k_); }

    std::size_t Capacity() const { return k_; }
    std::size_t Count() const { return items_.size(); }
    bool Full() const { return items_.size() == k_; }
    void Clear() { items_.clear(); }
    /// The largest distance held; the heap must not be empty.
    float HeadValue() const { return items_.front().distance; }

    void PushObj(std::int32_t index, float distance) {
        if (!Full()) {
            items_.push_back({index, distance});
            SiftUp(items_.size() - 1);
            return;
        }
        if (distance > items_.front().distance) {
            return;
        }
        items_.front() = {index, distance};
        SiftDown(0);
    }

    /// Empties the heap farthest first into `indices` (and `distances` when given).
    void FlushResult(std::vector<std::int32_t>& indices, std::vector<float>* distances) {
        while (!items_.empty()) {
            indices.push_back(items_.front().index);
            if (distances != nullptr) {
                distances->push_back(items_.front().distance);
            }
            items_.front() = items_.back();
            items_.pop_back();
            SiftDown(0);
        }
    }

private:
    struct Pair {
        std::int32_t index;
        float distance;
    };
    void SiftUp(std::size_t i) {
        while (i > 0) {
            const std::size_t parent = (i - 1) / 2;
            if (!(items_[parent].distance < items_[i].distance)) {
                break;
            }
            std::swap(items_[i], items_[parent]);
            i = parent;
        }
    }
    void SiftDown(std::size_t i) {
        for (;;) {
            const std::size_t left = 2 * i + 1;
            const std::size_t right = left + 1;
            std::size_t largest = i;
            if (left < items_.size() && items_[largest].distance < items_[left].distance) {
                largest = left;
            }
            if (right < items_.size() && items_[largest].distance < items_[right].distance) {
                largest = right;
            }
            if (largest == i) {
                break;
            }
            std::swap(items_[i], items_[largest]);
            i = largest;
        }
    }

    std::size_t k_;
    std::vector<Pair> items_;
};

} // namespace Engine
