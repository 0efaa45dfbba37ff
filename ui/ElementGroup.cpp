/*
 * Makes groups with random ids and lists the fields designer data holds.
 */
#include "ui/ElementGroup.h"

#include "engine/math/Random.h"

#include <limits>

namespace Vorn::UI {

// Starting at 1 keeps a random id from being 0, which isDefaultGroup looks for.
ElementGroup::ElementGroup(std::string name)
    : Name(std::move(name)), ID(Engine::Random::Range(1, std::numeric_limits<std::int32_t>::max())) {}

const Engine::FieldTable& ElementGroup::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("Name", &ElementGroup::Name)
                                  .Field("Settings", &ElementGroup::Settings)
                                  .Field("ID", &ElementGroup::ID);
    return table;
}

} // namespace Vorn::UI
