#pragma once
// How a ResourceReference<T> loads, keeps and unloads its T: engine objects through Resources (held weakly,
// so a destroyed asset reads as gone), audio clips through their registry, video clips as the resource
// file of their path (the null backend decodes nothing).

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/render/VideoClip.h"

#include <memory>
#include <string>
#include <type_traits>

namespace SharedUtility {

template <class T>
struct ResourceLoading {
    static_assert(std::is_base_of_v<Engine::Object, T>, "no resource loading for this type");
    using Handle = Engine::Ref<T>;
    static Handle Load(const std::string& path) { return Handle(Engine::Resources::Load<T>(path)); }
    static T* Get(const Handle& handle) { return handle.Get(); }
    static void Unload(Handle& handle) {
        if constexpr (std::is_base_of_v<Engine::ScriptableObject, T>) {
            Engine::Resources::UnloadAsset(handle.Get());
        }
        handle.Reset();
    }
};

template <>
struct ResourceLoading<Engine::AudioClip> {
    using Handle = std::shared_ptr<Engine::AudioClip>;
    static Handle Load(const std::string& path) { return Engine::AudioClip::Load(path); }
    static Engine::AudioClip* Get(const Handle& handle) { return handle.get(); }
    static void Unload(Handle& handle) { handle.reset(); }
};

template <>
struct ResourceLoading<Engine::VideoClip> {
    using Handle = std::shared_ptr<Engine::VideoClip>;
    static Handle Load(const std::string& path);
    static Engine::VideoClip* Get(const Handle& handle) { return handle.get(); }
    static void Unload(Handle& handle) { handle.reset(); }
};

} // namespace SharedUtility
