#pragma once
// A part of a manager's work, owned and set up by a manager of type T. The owner calls SetUp(this) from
// its own start-up and Destroy() from its own destruction handler. Overrides call the base first.

namespace SharedUtility {

template <class T>
class ModuleBase {
public:
    virtual ~ModuleBase() = default;

    T* Manager() const { return manager_; }

    /// Stores the manager, then runs OnInitialize (also for a null manager).
    void SetUp(T* manager) {
        manager_ = manager;
        OnInitialize();
    }

    virtual bool IsInitialized() const { return manager_ != nullptr; }
    /// The owner's teardown hook; does not clear the manager.
    virtual void Destroy() {}

protected:
    virtual void OnInitialize() {}
    void SetManager(T* manager) { manager_ = manager; }

private:
    T* manager_ = nullptr;
};

} // namespace SharedUtility
