#pragma once
// The file behind one event history: created once per run and kept across scenes, loaded on a worker,
// saved when the scene's history object goes. The storage must not be touched on the main thread while
// the worker reads into it, so changes made during a load wait and are applied, in order, once the
// load has ended; a save at a scene's end serialises a copy here and only writes on the worker; at quit
// it writes at once, since no worker would be left to finish. Main thread.

#include "foundation/storage/JsonFileStorage.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Gameplay {

template <class T>
class HistoryStore {
public:
    using Change = std::function<void(T&)>;

    /// Creates the storage when it does not exist yet; answers whether it was created now.
    bool Create(const std::string& path, T initialValue) {
        if (storage_) {
            return false;
        }
        storage_ = std::make_unique<Game::JsonFileStorage<T>>(path, true, std::move(initialValue));
        return true;
    }
    bool Exists() const { return static_cast<bool>(storage_); }
    bool IsLoading() const { return loading_; }

    /// The history; only valid while no load runs (check IsLoading, or wait for the load's callback).
    T& Value() { return storage_->Value; }

    /// Applies the change now, or after the running load.
    void Modify(Change change) {
        if (loading_) {
            pending_.push_back(std::move(change));
        } else {
            change(storage_->Value);
        }
    }

    /// Loads the file on a worker (a file read replaces the value; a missing one keeps it); the pending
    /// changes are applied before `loaded` runs on the main thread, whether or not a file was read.
    void LoadAsync(std::function<void()> loaded) {
        loading_ = true;
        storage_->LoadAsync([this, loaded = std::move(loaded)] {
            FinishLoad();
            if (loaded) {
                loaded();
            }
        });
    }

    /// At a scene's end: a copy is written on the worker; at quit the value is written at once. A save
    /// during a load comes after it, with the pending changes applied.
    void Save(bool quitting) {
        if (!storage_) {
            return;
        }
        if (quitting) {
            saveAfterLoad_ = false;
            storage_->Wait();
            FinishLoad();
            (void)storage_->Save();
            return;
        }
        if (loading_) {
            saveAfterLoad_ = true;
            return;
        }
        storage_->SaveSnapshotAsync();
    }

    /// Forgets the storage (tests: a new run), after its operations have ended.
    void Reset() {
        storage_.reset();
        pending_.clear();
        loading_ = false;
        saveAfterLoad_ = false;
    }

private:
    void FinishLoad() {
        if (!loading_) {
            return;
        }
        loading_ = false;
        std::vector<Change> changes = std::exchange(pending_, {});
        for (Change& change : changes) {
            change(storage_->Value);
        }
        if (std::exchange(saveAfterLoad_, false)) {
            storage_->SaveSnapshotAsync();
        }
    }

    std::unique_ptr<Game::JsonFileStorage<T>> storage_;
    std::vector<Change> pending_;
    bool loading_ = false;
    bool saveAfterLoad_ = false;
};

} // namespace Vorn::Gameplay
