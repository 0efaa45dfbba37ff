#pragma once

// A set of distinct items that many threads may read and change at once.
//
// Lookups (Contains) and enumeration take no lock. Add and TryRemove take one lock of a small array
// (lock striping: bucket b is guarded by lock b % lock count); Count, IsEmpty, ToArray, CopyTo, Clear and
// growth take every lock, always in ascending order from lock 0, so operations cannot deadlock. Every
// replacement of the table (growth, Clear) happens under lock 0.
//
// Reclamation: readers walk chains without locks, so a removed node or a replaced table may still be under
// a reader's feet. Every operation, and every live enumerator from its first MoveNext until it ends or is
// destroyed, counts itself as a reader in a GracePeriod. Removed nodes and replaced tables are parked;
// after a removal or a replacement the writer starts a grace period for what is parked and frees what an
// earlier grace period has released, so memory comes back while readers keep coming and going. A reader
// that stays inside (a live enumerator) holds back what was removed meanwhile until it leaves; whatever is
// still parked when the set is destroyed is freed then.
//
// Items must be copy-constructible: growth copies nodes instead of moving them, so readers on the old table
// are never disturbed. Errors of the factories and of CopyTo come back as Result errors (ArgumentOutOfRange
// or Argument, parameter named); no operation throws for bad input. An enumerator must not outlive its set.

#include "models/utility/EqualityComparer.h"
#include "models/utility/GracePeriod.h"
#include "models/utility/Result.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <ranges>
#include <span>
#include <thread>
#include <utility>
#include <vector>

namespace Lumio::Utility {

template <class T, class Comparer = DefaultEqualityComparer<T>>
requires EqualityComparerOf<Comparer, T> && std::copy_constructible<T>
class ConcurrentHashSet {
    struct Node;
    struct Tables;

public:
    static constexpr std::int32_t DefaultCapacity = 31;
    static constexpr std::int32_t MaxLockNumber = 1024;

    // The platform's processor count, re-read at most every 30 s; one cache per set type.
    class PlatformHelper {
    public:
        static constexpr std::int32_t ProcessorCountRefreshIntervalMs = 30000;

        static std::int32_t ProcessorCount() {
            const std::int32_t now = TickCount();
            const std::int32_t cached = processorCount_.load(std::memory_order_relaxed);
            const std::int32_t last = lastProcessorCountRefreshTicks_.load(std::memory_order_relaxed);
            const auto elapsed =
                static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(last));
            if (cached != 0 && elapsed < ProcessorCountRefreshIntervalMs) {
                return cached;
            }
            const auto count = static_cast<std::int32_t>(std::max(1u, std::thread::hardware_concurrency()));
            processorCount_.store(count, std::memory_order_relaxed);
            lastProcessorCountRefreshTicks_.store(now, std::memory_order_relaxed);
            return count;
        }

        // Forgets the cached count, so that the next read asks the platform again (for tests).
        static void Reset() { processorCount_.store(0, std::memory_order_relaxed); }

    private:
        // A 32-bit millisecond tick count that wraps like the platform's.
        static std::int32_t TickCount() {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now().time_since_epoch());
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms.count()));
        }

        static inline std::atomic<std::int32_t> processorCount_{0};
        static inline std::atomic<std::int32_t> lastProcessorCountRefreshTicks_{0};
    };

    // Walks the items without locking, over the table current at its first MoveNext. Not a snapshot:
    // changes in buckets not yet visited may or may not be seen; after a growth or Clear it goes on over the
    // old table. Move-only; must not outlive the set.
    class Enumerator {
    public:
        explicit Enumerator(const ConcurrentHashSet& set) : set_(&set) {}
        Enumerator(Enumerator&& other) noexcept { *this = std::move(other); }
        Enumerator& operator=(Enumerator&& other) noexcept {
            if (this != &other) {
                Leave();
                set_ = other.set_;
                slot_ = std::exchange(other.slot_, nullptr);
                tables_ = std::exchange(other.tables_, nullptr);
                bucket_ = other.bucket_;
                node_ = other.node_;
                state_ = std::exchange(other.state_, State::Finished);
            }
            return *this;
        }
        Enumerator(const Enumerator&) = delete;
        Enumerator& operator=(const Enumerator&) = delete;
        ~Enumerator() { Leave(); }

        bool MoveNext() {
            if (state_ == State::Finished) {
                return false;
            }
            if (state_ == State::NotStarted) {
                slot_ = &set_->readers_.Enter();
                tables_ = set_->tables_.load(std::memory_order_seq_cst);
                state_ = State::Walking;
            } else if (node_ != nullptr) {
                node_ = node_->next.load(std::memory_order_seq_cst);
            }
            while (node_ == nullptr) {
                if (bucket_ >= tables_->buckets.size()) {
                    Leave(); // nothing more to stand on: let reclamation go ahead
                    return false;
                }
                node_ = tables_->buckets[bucket_++].load(std::memory_order_seq_cst);
            }
            return true;
        }

        // The item reached by the last MoveNext that returned true.
        const T& Current() const { return node_->item; }

        Result<void> Reset() {
            return Error{ErrorKind::NotSupported, "", "A set enumerator cannot be reset."};
        }

    private:
        enum class State { NotStarted, Walking, Finished };

        void Leave() {
            if (state_ == State::Walking) {
                GracePeriod::Leave(*slot_);
            }
            state_ = State::Finished;
            node_ = nullptr;
        }

        const ConcurrentHashSet* set_ = nullptr;
        GracePeriod::Slot* slot_ = nullptr;
        Tables* tables_ = nullptr;
        std::size_t bucket_ = 0;
        Node* node_ = nullptr;
        State state_ = State::NotStarted;
    };

    // Move-only input iterator over an Enumerator, for range-for; ends at std::default_sentinel.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Enumerator enumerator) : enumerator_(std::move(enumerator)) {
            valid_ = enumerator_.MoveNext();
        }
        Iterator(Iterator&&) noexcept = default;
        Iterator& operator=(Iterator&&) noexcept = default;

        const T& operator*() const { return enumerator_.Current(); }
        Iterator& operator++() {
            valid_ = enumerator_.MoveNext();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return !it.valid_; }

    private:
        Enumerator enumerator_;
        bool valid_ = false;
    };

    static std::int32_t DefaultConcurrencyLevel() { return PlatformHelper::ProcessorCount(); }

    // Default level, 31 buckets, lock array may grow.
    ConcurrentHashSet() : ConcurrentHashSet(Comparer{}) {}
    explicit ConcurrentHashSet(Comparer comparer)
        : ConcurrentHashSet(Construct{}, DefaultConcurrencyLevel(), DefaultCapacity, true,
                            std::move(comparer)) {}

    // Default level, 31 buckets, lock array may grow; adds the collection (duplicates dropped).
    template <std::ranges::input_range R>
    requires std::convertible_to<std::ranges::range_reference_t<const R>, T>
    explicit ConcurrentHashSet(const R& collection, Comparer comparer = Comparer{})
        : ConcurrentHashSet(Construct{}, DefaultConcurrencyLevel(), DefaultCapacity, true,
                            std::move(comparer)) {
        InitializeFromCollection(collection);
    }

    // The constructors that can be refused. concurrencyLevel < 1 or capacity < 0: ArgumentOutOfRange naming
    // the parameter (the level is tested first). The set starts with max(capacity, concurrencyLevel) buckets.
    static Result<std::unique_ptr<ConcurrentHashSet>> Create(std::int32_t concurrencyLevel,
                                                             std::int32_t capacity) {
        return Create(concurrencyLevel, capacity, false, Comparer{});
    }
    static Result<std::unique_ptr<ConcurrentHashSet>> Create(std::int32_t concurrencyLevel,
                                                             std::int32_t capacity, Comparer comparer) {
        return Create(concurrencyLevel, capacity, false, std::move(comparer));
    }
    static Result<std::unique_ptr<ConcurrentHashSet>>
    Create(std::int32_t concurrencyLevel, std::int32_t capacity, bool growLockArray, Comparer comparer) {
        if (concurrencyLevel < 1) {
            return Error{ErrorKind::ArgumentOutOfRange, "concurrencyLevel",
                         "The concurrencyLevel argument must be positive."};
        }
        if (capacity < 0) {
            return Error{ErrorKind::ArgumentOutOfRange, "capacity",
                         "The capacity argument must be greater than or equal to zero."};
        }
        return std::unique_ptr<ConcurrentHashSet>(new ConcurrentHashSet(
            Construct{}, concurrencyLevel, capacity, growLockArray, std::move(comparer)));
    }
    template <std::ranges::input_range R>
    requires std::convertible_to<std::ranges::range_reference_t<const R>, T>
    static Result<std::unique_ptr<ConcurrentHashSet>>
    Create(std::int32_t concurrencyLevel, const R& collection, Comparer comparer = Comparer{}) {
        auto created = Create(concurrencyLevel, DefaultCapacity, false, std::move(comparer));
        if (created) {
            created.Value()->InitializeFromCollection(collection);
        }
        return created;
    }

    ConcurrentHashSet(const ConcurrentHashSet&) = delete;
    ConcurrentHashSet& operator=(const ConcurrentHashSet&) = delete;

    ~ConcurrentHashSet() {
        aging_.Free();
        TakeParked().Free();
        delete tables_.load(std::memory_order_relaxed);
    }

    std::int32_t Count() const {
        ReaderGuard reader(*this);
        LockScope locks(*this);
        AcquireAllLocks(locks.acquired);
        return static_cast<std::int32_t>(
            std::min<std::int64_t>(SumCounts(*CurrentTables()), std::numeric_limits<std::int32_t>::max()));
    }

    bool IsEmpty() const {
        ReaderGuard reader(*this);
        LockScope locks(*this);
        AcquireAllLocks(locks.acquired);
        const Tables& tables = *CurrentTables();
        for (std::size_t i = 0; i < tables.locks.size(); ++i) {
            if (tables.countPerLock[i].load(std::memory_order_relaxed) != 0) {
                return false;
            }
        }
        return true;
    }

    // True when the item was added, false when an equal item was already present.
    bool Add(T item) {
        bool added = false;
        {
            ReaderGuard reader(*this);
            const std::int32_t hashcode = comparer_.GetHashCode(item);
            added = AddInternal(std::move(item), hashcode, true);
        }
        ReclaimIfParked();
        return added;
    }

    // True when an equal item was found and removed.
    bool TryRemove(const T& item) {
        bool removed = false;
        {
            ReaderGuard reader(*this);
            removed = TryRemoveInternal(item);
        }
        ReclaimIfParked();
        return removed;
    }

    bool Contains(const T& item) const {
        ReaderGuard reader(*this);
        const std::int32_t hashcode = comparer_.GetHashCode(item);
        const Tables* tables = CurrentTables();
        const std::size_t bucketNo = GetBucket(hashcode, tables->buckets.size());
        for (const Node* node = tables->buckets[bucketNo].load(std::memory_order_seq_cst); node != nullptr;
             node = node->next.load(std::memory_order_seq_cst)) {
            if (node->hashcode == hashcode && comparer_.Equals(node->item, item)) {
                return true;
            }
        }
        return false;
    }

    // Empties the set and shrinks the table to 31 buckets; the lock array is kept as it is.
    void Clear() {
        {
            ReaderGuard reader(*this);
            LockScope locks(*this);
            AcquireAllLocks(locks.acquired);
            Tables* old = CurrentTables();
            auto fresh = std::make_unique<Tables>(DefaultCapacity, old->locks);
            budget_.store(
                std::max<std::int32_t>(1, DefaultCapacity / static_cast<std::int32_t>(old->locks.size())),
                std::memory_order_relaxed);
            Replace(old, std::move(fresh));
        }
        ReclaimIfParked();
    }

    // All items, bucket by bucket, each chain from its head (newest first).
    std::vector<T> ToArray() const {
        ReaderGuard reader(*this);
        LockScope locks(*this);
        AcquireAllLocks(locks.acquired);
        std::vector<T> items;
        items.reserve(static_cast<std::size_t>(SumCounts(*CurrentTables())));
        CopyToItems([&items](const T& item) { items.push_back(item); });
        return items;
    }

    // Writes all items into array from arrayIndex on, in ToArray's order. arrayIndex < 0: ArgumentOutOfRange
    // "arrayIndex"; too little room: Argument "array", and nothing is written.
    Result<void> CopyTo(std::span<T> array, std::int32_t arrayIndex) const {
        if (arrayIndex < 0) {
            return Error{ErrorKind::ArgumentOutOfRange, "arrayIndex", "Non-negative number required."};
        }
        ReaderGuard reader(*this);
        LockScope locks(*this);
        AcquireAllLocks(locks.acquired);
        const std::int64_t count = SumCounts(*CurrentTables());
        if (count < 0 || static_cast<std::int64_t>(array.size()) - count < arrayIndex) {
            return Error{
                ErrorKind::Argument, "array",
                "The index is equal to or greater than the length of the array, or the number of elements "
                "in the set is greater than the available space from index to the end of the destination "
                "array."};
        }
        auto index = static_cast<std::size_t>(arrayIndex);
        CopyToItems([&array, &index](const T& item) { array[index++] = item; });
        return {};
    }

    Enumerator GetEnumerator() const { return Enumerator(*this); }
    Iterator begin() const { return Iterator(GetEnumerator()); }
    std::default_sentinel_t end() const { return {}; }

    // The collection forms: Remove is TryRemove; the set is never read-only.
    bool Remove(const T& item) { return TryRemove(item); }
    bool IsReadOnly() const { return false; }

    // The table's shape, for diagnostics and tests.
    std::int32_t BucketCount() const {
        ReaderGuard reader(*this);
        return static_cast<std::int32_t>(CurrentTables()->buckets.size());
    }
    std::int32_t LockCount() const {
        ReaderGuard reader(*this);
        return static_cast<std::int32_t>(CurrentTables()->locks.size());
    }
    std::int32_t Budget() const { return budget_.load(std::memory_order_relaxed); }

private:
    using Lock = std::recursive_mutex;
    struct Construct {};

    struct Node {
        Node(T value, std::int32_t hash, Node* following)
            : item(std::move(value)), hashcode(hash), next(following) {}
        const T item;
        const std::int32_t hashcode; // the comparer's hash as returned, all 32 bits
        std::atomic<Node*> next;
        Node* garbageNext = nullptr; // once removed: the next parked node
    };

    // Immutable in shape once published; owns the nodes linked into its chains (removed ones are parked).
    struct Tables {
        Tables(std::size_t bucketCount, std::vector<std::shared_ptr<Lock>> lockArray)
            : buckets(bucketCount), locks(std::move(lockArray)), countPerLock(locks.size()) {}
        Tables(const Tables&) = delete;
        Tables& operator=(const Tables&) = delete;
        ~Tables() {
            for (auto& head : buckets) {
                for (Node* node = head.load(std::memory_order_relaxed); node != nullptr;) {
                    Node* next = node->next.load(std::memory_order_relaxed);
                    delete node;
                    node = next;
                }
            }
        }

        std::vector<std::atomic<Node*>> buckets;
        std::vector<std::shared_ptr<Lock>> locks; // the first locks are shared with earlier tables
        std::vector<std::atomic<std::int32_t>> countPerLock;
        Tables* garbageNext = nullptr; // once replaced: the next parked table
    };

    // Removed nodes and replaced tables waiting to be freed, as intrusive lists (parking never allocates).
    struct Garbage {
        Node* nodes = nullptr;
        Tables* tables = nullptr;

        bool Empty() const { return nodes == nullptr && tables == nullptr; }
        void Free() {
            while (nodes != nullptr) {
                delete std::exchange(nodes, nodes->garbageNext);
            }
            while (tables != nullptr) {
                delete std::exchange(tables, tables->garbageNext);
            }
        }
    };

    // Counts one operation in flight as a reader, for as long as it may stand on nodes or tables.
    struct ReaderGuard {
        explicit ReaderGuard(const ConcurrentHashSet& set) : slot(set.readers_.Enter()) {}
        ~ReaderGuard() { GracePeriod::Leave(slot); }
        ReaderGuard(const ReaderGuard&) = delete;
        ReaderGuard& operator=(const ReaderGuard&) = delete;
        GracePeriod::Slot& slot;
    };

    // Releases locks 0 .. acquired - 1 through the current table when it goes out of scope, also on failure.
    struct LockScope {
        explicit LockScope(const ConcurrentHashSet& owner) : set(owner) {}
        ~LockScope() { set.ReleaseLocks(0, acquired); }
        LockScope(const LockScope&) = delete;
        LockScope& operator=(const LockScope&) = delete;
        const ConcurrentHashSet& set;
        std::int32_t acquired = 0;
    };

    struct BucketAndLock {
        std::size_t bucketNo;
        std::size_t lockNo;
    };

    ConcurrentHashSet(Construct, std::int32_t concurrencyLevel, std::int32_t capacity, bool growLockArray,
                      Comparer comparer)
        : comparer_(std::move(comparer)), growLockArray_(growLockArray) {
        std::vector<std::shared_ptr<Lock>> locks;
        locks.reserve(static_cast<std::size_t>(concurrencyLevel));
        for (std::int32_t i = 0; i < concurrencyLevel; ++i) {
            locks.push_back(std::make_shared<Lock>());
        }
        const std::int32_t bucketCount = std::max(capacity, concurrencyLevel);
        tables_.store(new Tables(static_cast<std::size_t>(bucketCount), std::move(locks)),
                      std::memory_order_seq_cst);
        budget_.store(bucketCount / concurrencyLevel, std::memory_order_relaxed);
    }

    template <class R>
    void InitializeFromCollection(const R& collection) {
        {
            ReaderGuard reader(*this);
            for (auto&& item : collection) {
                T value(item);
                const std::int32_t hashcode = comparer_.GetHashCode(value);
                AddInternal(std::move(value), hashcode, false); // not shared yet: no locks
            }
            if (budget_.load(std::memory_order_relaxed) == 0) {
                const Tables* tables = CurrentTables();
                budget_.store(static_cast<std::int32_t>(tables->buckets.size() / tables->locks.size()),
                              std::memory_order_relaxed);
            }
        }
        ReclaimIfParked();
    }

    bool TryRemoveInternal(const T& item) {
        const std::int32_t hashcode = comparer_.GetHashCode(item);
        while (true) {
            Tables* tables = CurrentTables();
            const auto [bucketNo, lockNo] =
                GetBucketAndLockNo(hashcode, tables->buckets.size(), tables->locks.size());
            std::lock_guard guard(*tables->locks[lockNo]);
            if (tables != CurrentTables()) {
                continue; // grown or cleared meanwhile
            }
            Node* previous = nullptr;
            for (Node* current = tables->buckets[bucketNo].load(std::memory_order_seq_cst);
                 current != nullptr; current = current->next.load(std::memory_order_seq_cst)) {
                if (current->hashcode == hashcode && comparer_.Equals(current->item, item)) {
                    Node* next = current->next.load(std::memory_order_seq_cst);
                    if (previous == nullptr) {
                        tables->buckets[bucketNo].store(next, std::memory_order_seq_cst);
                    } else {
                        previous->next.store(next, std::memory_order_seq_cst);
                    }
                    tables->countPerLock[lockNo].fetch_sub(1, std::memory_order_relaxed);
                    Park(current); // left intact: a reader standing on it walks on
                    return true;
                }
                previous = current;
            }
            return false;
        }
    }

    Tables* CurrentTables() const { return tables_.load(std::memory_order_seq_cst); }

    static std::size_t GetBucket(std::int32_t hashcode, std::size_t bucketCount) {
        return (static_cast<std::uint32_t>(hashcode) & 0x7FFFFFFFu) % bucketCount;
    }

    static BucketAndLock GetBucketAndLockNo(std::int32_t hashcode, std::size_t bucketCount,
                                            std::size_t lockCount) {
        const std::size_t bucketNo = GetBucket(hashcode, bucketCount);
        return {bucketNo, bucketNo % lockCount};
    }

    static std::int64_t SumCounts(const Tables& tables) {
        std::int64_t sum = 0;
        for (const auto& count : tables.countPerLock) {
            sum += count.load(std::memory_order_relaxed);
        }
        return sum;
    }

    bool AddInternal(T item, std::int32_t hashcode, bool acquireLock) {
        while (true) {
            Tables* tables = CurrentTables();
            const auto [bucketNo, lockNo] =
                GetBucketAndLockNo(hashcode, tables->buckets.size(), tables->locks.size());
            bool resizeDesired = false;
            {
                std::unique_lock<Lock> guard;
                if (acquireLock) {
                    guard = std::unique_lock<Lock>(*tables->locks[lockNo]);
                    if (tables != CurrentTables()) {
                        continue; // grown or cleared meanwhile
                    }
                }
                Node* head = tables->buckets[bucketNo].load(std::memory_order_seq_cst);
                for (const Node* node = head; node != nullptr;
                     node = node->next.load(std::memory_order_seq_cst)) {
                    if (node->hashcode == hashcode && comparer_.Equals(node->item, item)) {
                        return false;
                    }
                }
                auto& count = tables->countPerLock[lockNo];
                if (count.load(std::memory_order_relaxed) == std::numeric_limits<std::int32_t>::max()) {
                    return false; // one lock counts at most 2^31 - 1 items: refused
                }
                tables->buckets[bucketNo].store(new Node(std::move(item), hashcode, head),
                                                std::memory_order_seq_cst);
                const std::int32_t now = count.fetch_add(1, std::memory_order_relaxed) + 1;
                resizeDesired = now > budget_.load(std::memory_order_relaxed);
            }
            if (resizeDesired) {
                GrowTable(tables);
            }
            return true;
        }
    }

    // New bucket count after n: 2n + 1, stepped by 2 past multiples of 3, 5 and 7, capped at the largest
    // array.
    static std::int64_t NextBucketCount(std::int64_t current) {
        constexpr std::int64_t maxArrayLength = 0x7FEFFFFF;
        std::int64_t next = current * 2 + 1;
        while (next % 3 == 0 || next % 5 == 0 || next % 7 == 0) {
            next += 2;
        }
        return std::min(next, maxArrayLength);
    }

    void GrowTable(Tables* tables) {
        LockScope locks(*this);
        AcquireLocks(0, 1, locks.acquired);
        if (tables != CurrentTables()) {
            return; // another thread grew or cleared the set first
        }
        if (SumCounts(*tables) < static_cast<std::int64_t>(tables->buckets.size() / 4)) {
            // Few items, badly spread: allow more per lock instead of growing.
            const std::int32_t budget = budget_.load(std::memory_order_relaxed);
            budget_.store(budget > std::numeric_limits<std::int32_t>::max() / 2
                              ? std::numeric_limits<std::int32_t>::max()
                              : budget * 2,
                          std::memory_order_relaxed);
            return;
        }
        const auto bucketCount =
            static_cast<std::size_t>(NextBucketCount(static_cast<std::int64_t>(tables->buckets.size())));
        AcquireLocks(1, static_cast<std::int32_t>(tables->locks.size()), locks.acquired);

        std::vector<std::shared_ptr<Lock>> newLocks = tables->locks;
        if (growLockArray_ && tables->locks.size() < static_cast<std::size_t>(MaxLockNumber)) {
            const std::size_t oldCount = newLocks.size();
            newLocks.reserve(oldCount * 2);
            for (std::size_t i = 0; i < oldCount; ++i) {
                newLocks.push_back(std::make_shared<Lock>());
            }
        }
        auto grown = std::make_unique<Tables>(bucketCount, std::move(newLocks));
        for (const auto& head : tables->buckets) {
            for (const Node* node = head.load(std::memory_order_seq_cst); node != nullptr;
                 node = node->next.load(std::memory_order_seq_cst)) {
                const auto [bucketNo, lockNo] =
                    GetBucketAndLockNo(node->hashcode, bucketCount, grown->locks.size());
                auto& bucket = grown->buckets[bucketNo];
                bucket.store(new Node(node->item, node->hashcode, bucket.load(std::memory_order_relaxed)),
                             std::memory_order_relaxed);
                grown->countPerLock[lockNo].fetch_add(1, std::memory_order_relaxed);
            }
        }
        budget_.store(std::max<std::int32_t>(1, static_cast<std::int32_t>(bucketCount / grown->locks.size())),
                      std::memory_order_relaxed);
        Replace(tables, std::move(grown));
    }

    // Publishes the new table (caller holds every lock) and parks the old one.
    void Replace(Tables* old, std::unique_ptr<Tables> fresh) {
        tables_.store(fresh.release(), std::memory_order_seq_cst);
        Park(old);
    }

    // Parks what was just unlinked (a node) or replaced (a table), where no reader entering from now on can
    // reach it. A lock-free push: removals on different locks do not queue for each other here.
    void Park(Node* node) {
        Node* head = parkedNodes_.load(std::memory_order_relaxed);
        do {
            node->garbageNext = head;
        } while (!parkedNodes_.compare_exchange_weak(head, node, std::memory_order_seq_cst,
                                                     std::memory_order_relaxed));
    }
    void Park(Tables* tables) {
        Tables* head = parkedTables_.load(std::memory_order_relaxed);
        do {
            tables->garbageNext = head;
        } while (!parkedTables_.compare_exchange_weak(head, tables, std::memory_order_seq_cst,
                                                      std::memory_order_relaxed));
    }

    Garbage TakeParked() {
        return {parkedNodes_.exchange(nullptr, std::memory_order_seq_cst),
                parkedTables_.exchange(nullptr, std::memory_order_seq_cst)};
    }

    // Called by writers after they stopped counting as readers. Frees the batch whose grace period is over,
    // then starts one for what was parked since. Never waits: when another writer is at it, or readers of
    // the running grace period are still inside, the garbage waits for a later call.
    void ReclaimIfParked() {
        if (!agingHeld_.load(std::memory_order_relaxed) &&
            parkedNodes_.load(std::memory_order_relaxed) == nullptr &&
            parkedTables_.load(std::memory_order_relaxed) == nullptr) {
            return;
        }
        Garbage released[2];
        {
            std::unique_lock guard(reclaimMutex_, std::try_to_lock);
            if (!guard.owns_lock()) {
                return;
            }
            if (!aging_.Empty()) {
                if (!readers_.Drained(agingEpoch_)) {
                    return;
                }
                released[0] = std::exchange(aging_, Garbage{});
            }
            if (Garbage parked = TakeParked(); !parked.Empty()) {
                aging_ = parked;
                agingEpoch_ = readers_.Begin();
                if (readers_.Drained(agingEpoch_)) {
                    released[1] = std::exchange(aging_, Garbage{});
                }
            }
            agingHeld_.store(!aging_.Empty(), std::memory_order_relaxed);
        }
        released[0].Free(); // outside the lock: the freeing holds up no one
        released[1].Free();
    }

    void AcquireAllLocks(std::int32_t& locksAcquired) const {
        AcquireLocks(0, 1, locksAcquired);
        // Lock 0 is held: the lock array cannot change until it is released.
        AcquireLocks(1, static_cast<std::int32_t>(CurrentTables()->locks.size()), locksAcquired);
    }

    void AcquireLocks(std::int32_t fromInclusive, std::int32_t toExclusive,
                      std::int32_t& locksAcquired) const {
        // Lock 0 is the same object in every table, so it may be taken through any of them.
        const Tables* tables = CurrentTables();
        for (std::int32_t i = fromInclusive; i < toExclusive; ++i) {
            tables->locks[static_cast<std::size_t>(i)]->lock();
            ++locksAcquired;
        }
    }

    // Through the current table: a doubled lock array begins with the very locks that were taken.
    void ReleaseLocks(std::int32_t fromInclusive, std::int32_t toExclusive) const {
        const Tables* tables = CurrentTables();
        for (std::int32_t i = fromInclusive; i < toExclusive; ++i) {
            tables->locks[static_cast<std::size_t>(i)]->unlock();
        }
    }

    template <class Sink>
    void CopyToItems(Sink&& sink) const {
        for (const auto& head : CurrentTables()->buckets) {
            for (const Node* node = head.load(std::memory_order_seq_cst); node != nullptr;
                 node = node->next.load(std::memory_order_seq_cst)) {
                sink(node->item);
            }
        }
    }

    const Comparer comparer_;
    const bool growLockArray_;
    std::atomic<std::int32_t> budget_{0};
    std::atomic<Tables*> tables_{nullptr};
    GracePeriod readers_;                        // every operation and live enumerator counts itself here
    std::atomic<Node*> parkedNodes_{nullptr};    // removed since the running grace period began
    std::atomic<Tables*> parkedTables_{nullptr}; // replaced since then
    std::mutex reclaimMutex_; // guards aging_ and agingEpoch_; only ever tried, never waited on
    Garbage aging_;           // parked before it: freed once readers_ drained agingEpoch_
    std::uint64_t agingEpoch_ = 0;
    std::atomic<bool> agingHeld_{false}; // a hint that saves writers the lock when nothing waits
};

} // namespace Lumio::Utility
