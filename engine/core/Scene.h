#pragma once
// A loaded scene, as a small value: compare, ask its name and roots. Invalid once unloaded.

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    Scene() = default;
    explicit Scene(std::int32_t handle) : handle_(handle) {}

    std::int32_t handle() const { return handle_; }
    /// False for the default value and once the scene has been unloaded.
    bool IsValid() const;
    bool isLoaded() const { return IsValid(); }
    /// Empty for an invalid scene.
    std::string name() const;
    /// Index in the build list; -1 for scenes outside it (the persistent scene).
    std::int32_t buildIndex() const;
    /// Root objects in their order.
    std::vector<GameObject*> GetRootGameObjects() const;
    std::int32_t rootCount() const;

    friend bool operator==(const Scene& a, const Scene& b) { return a.handle_ == b.handle_; }

private:
    std::int32_t handle_ = 0;
};

} // namespace Engine
