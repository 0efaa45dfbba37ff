/*
 * Resolves team colours and materials by passing the reference and team index to the lookup held
 * by the shared instance, and lists the designer-editable fields.
 */
#include "hero/TeamGraphics.h"

#include "engine/core/FieldTable.h"

namespace Vorn::Character {

Engine::Color TeamGraphics::ColorReference::Get(int teamIdx) const {
    // Fetched on each call, so references made before the presentation installs its lookup pick it
    // up without being rebuilt.
    const auto& installed = Inst().lookup;
    return installed ? installed(*this, teamIdx) : Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

const Engine::EnumTable& DescribeEnum(TeamGraphics::ReferenceType) {
    // Names and numbers repeat the enum in the header, so a change there has to be made here too.
    static const Engine::EnumTable table{{{"Localized", 0}, {"Exact", 1}}, false};
    return table;
}

const Engine::FieldTable& TeamGraphics::ColorReference::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("color", &ColorReference::color)
                                  .Field("referenceType", &ColorReference::referenceType);
    return table;
}

std::shared_ptr<Engine::Material> TeamGraphics::MaterialReference::Get(int teamIdx) const {
    const auto& installed = Inst().materialLookup;
    return installed ? installed(*this, teamIdx) : nullptr;
}

const Engine::FieldTable& TeamGraphics::MaterialReference::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("id", &MaterialReference::id)
                                  .Field("referenceType", &MaterialReference::referenceType);
    return table;
}

} // namespace Vorn::Character
