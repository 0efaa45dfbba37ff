#pragma once
// The three scene-wide moments SceneCallbacks delivers, and the ordering key of listener classes.

#include <cstdint>

namespace Vorn::Components {

class ISceneAwakeListener {
public:
    virtual ~ISceneAwakeListener() = default;
    virtual void OnSceneAwake() = 0;
};

class ISceneStartListener {
public:
    virtual ~ISceneStartListener() = default;
    virtual void OnSceneStart() = 0;
};

class ISceneDestroyListener {
public:
    virtual ~ISceneDestroyListener() = default;
    virtual void OnSceneDestroy() = 0;
};

/// The place of a listener class in a scene's lists; scene data uses it, nothing reads it at run time.
/// A class declares it as `static constexpr SceneCallbackOrderAttribute SceneCallbackOrder{-1201};`.
struct SceneCallbackOrderAttribute {
    std::int32_t Order;
    constexpr explicit SceneCallbackOrderAttribute(std::int32_t order) : Order(order) {}
};

} // namespace Vorn::Components
