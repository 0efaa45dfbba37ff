#pragma once
// Per-thread pool of scratch lists for the picks that must copy before they draw. A list is borrowed for
// one call and returned empty with its capacity, so steady-state picks allocate nothing; nested picks
// (a predicate that picks again) each borrow their own.

#include <utility>
#include <vector>

namespace SharedUtility::Tools::Detail {

template <class T>
class ScratchList {
public:
    ScratchList() : list_(Borrow()) {}
    ~ScratchList() {
        list_.clear();
        Pool().push_back(std::move(list_));
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<T>& operator*() { return list_; }
    std::vector<T>* operator->() { return &list_; }

private:
    static std::vector<std::vector<T>>& Pool() {
        thread_local std::vector<std::vector<T>> pool;
        return pool;
    }
    static std::vector<T> Borrow() {
        auto& pool = Pool();
        if (pool.empty()) {
            return {};
        }
        std::vector<T> list = std::move(pool.back());
        pool.pop_back();
        return list;
    }

    std::vector<T> list_;
};

} // namespace SharedUtility::Tools::Detail
