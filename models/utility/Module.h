#pragma once

namespace Lumio::Utility {

// The base of every service module: it knows the manager that owns it (and outlives it). The manager is
// held by pointer, never owned.
template <class T>
class Module {
public:
    explicit Module(T* manager) : manager_(manager) {}
    virtual ~Module() = default;
    Module(const Module&) = default;
    Module& operator=(const Module&) = default;

    T* Manager() const { return manager_; }
    void SetManager(T* manager) { manager_ = manager; }

private:
    T* manager_;
};

} // namespace Lumio::Utility
