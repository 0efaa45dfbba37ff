/*
 * Shows one optional item as a picture and a count, storing it first so that listeners of the
 * update event can read its id through ItemId.
 */
#include "progression/rewards/UniversalTheoreticalItemVisualizer.h"

namespace Vorn::Game::Menu {

UniversalTheoreticalItemVisualizer&
UniversalTheoreticalItemVisualizer::operator=(const UniversalTheoreticalItemVisualizer& other) {
    BasicUniversalVisualizer::operator=(other);
    return *this;
}

const Engine::FieldTable& UniversalTheoreticalItemVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable(&BasicUniversalVisualizer::DesignerFields());
    return table;
}

void UniversalTheoreticalItemVisualizer::SetTarget(
    std::optional<Lumio::Shared::Models::TheoreticalItem> item) {
    Target = std::move(item);
    // Both are set even without an item, so a reused view does not keep the last item's picture
    // and count.
    SetPicture(Target ? Target->id : std::string());
    SetCount(Target ? static_cast<float>(Target->amount) : 0.0f);
    RaiseUpdated();
}

std::optional<std::string> UniversalTheoreticalItemVisualizer::ItemId() const {
    return Target ? std::optional<std::string>(Target->id) : std::nullopt;
}

} // namespace Vorn::Game::Menu
