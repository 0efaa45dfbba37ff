#include "hero/TeamGraphics.h"

#include "engine/core/FieldTable.h"

namespace Vorn::Character {

Engine::Color TeamGraphics::ColorReference::Get(int teamIdx) const {
    const auto& installed = Inst().lookup;
    return installed ? installed(*this, teamIdx) : Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

const Engine::FieldTable& TeamGraphics::ColorReference::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("color", &ColorReference::color);
    return table;
}

} // namespace Vorn::Character
