#pragma once

// The JSON rule for members that refer to engine objects (scene objects, components, assets): they are
// never written or read, so a JSON copy of a record leaves them empty and a JSON comparison ignores them.
// Include this header in every record that holds such a member, so that all its users see the rule.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "models/JsonTraits.h"

#include <type_traits>

template <class T>
struct Lumio::Utility::IsJsonSkipped<Engine::Ref<T>> : std::true_type {};

template <class T>
requires std::is_base_of_v<Engine::Object, std::remove_cv_t<T>>
struct Lumio::Utility::IsJsonSkipped<T*> : std::true_type {
};
