#pragma once
// A named group of canvas elements; showing an element of a Default group hides the group's others.

#include "engine/core/FieldTable.h"
#include "ui/ElementTypes.h"

#include <cstdint>
#include <string>

namespace Vorn::UI {

struct ElementGroup {
    std::string Name;
    GroupSettings Settings = GroupSettings::Default;
    std::int32_t ID = 0;

    ElementGroup() = default;
    ElementGroup(std::string name, std::int32_t id) : Name(std::move(name)), ID(id) {}
    /// A random id in [1, 2147483646].
    explicit ElementGroup(std::string name);
    ElementGroup(std::string name, std::int32_t id, GroupSettings settings)
        : Name(std::move(name)), Settings(settings), ID(id) {}

    /// The group every element belongs to until given another: "None", id 0.
    bool isDefaultGroup() const { return Name == "None" && ID == 0; }

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::UI
