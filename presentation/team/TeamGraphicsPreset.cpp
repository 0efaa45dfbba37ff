/*
 * Exposes the preset's collections to designers; each collection's own table lists just its
 * containers, so the id index is no designer field and is built on lookup.
 */
#include "presentation/team/TeamGraphicsPreset.h"

namespace Vorn::Gameplay {

const Engine::FieldTable& TeamGraphicsPreset::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("colors", &TeamGraphicsPreset::colors)
                                  .Field("materials", &TeamGraphicsPreset::materials)
                                  .Field("sprites", &TeamGraphicsPreset::sprites)
                                  .Field("texts", &TeamGraphicsPreset::texts);
    return table;
}

} // namespace Vorn::Gameplay
