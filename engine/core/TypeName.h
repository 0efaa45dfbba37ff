#pragma once
// Type names as the game logs them ("TaskMaster", "SharedUtility.TaskMaster").
//
// C++ type information gives mangled, compiler-specific names, so a class that appears in log lines or
// in scene files declares its full name (namespace included, dot-separated) once:
//
//   class TaskMaster : public Engine::Behaviour {
//       ENGINE_TYPE("SharedUtility.TaskMaster")
//       ...
//
// Classes without the declaration fall back to the demangled C++ name.

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

namespace Detail {
constexpr std::string_view ShortName(std::string_view full) {
    const auto dot = full.rfind('.');
    return dot == std::string_view::npos ? full : full.substr(dot + 1);
}
std::string Demangle(const std::type_info& type);
} // namespace Detail

template <class T>
concept HasDeclaredTypeName = requires {
    { T::FullTypeName } -> std::convertible_to<std::string_view>;
};

/// The full name: namespace and type, separated by dots.
template <class T>
std::string FullTypeName() {
    if constexpr (HasDeclaredTypeName<T>) {
        return std::string(T::FullTypeName);
    } else {
        return Detail::Demangle(typeid(T));
    }
}

/// The name without its namespace.
template <class T>
std::string ShortTypeName() {
    if constexpr (HasDeclaredTypeName<T>) {
        return std::string(Detail::ShortName(T::FullTypeName));
    } else {
        auto full = Detail::Demangle(typeid(T));
        const auto colon = full.rfind("::");
        return colon == std::string::npos ? full : full.substr(colon + 2);
    }
}

} // namespace Engine

#define ENGINE_TYPE(fullName)                                                                                \
public:                                                                                                      \
    static constexpr std::string_view FullTypeName = fullName;                                               \
                                                                                                             \
private:
