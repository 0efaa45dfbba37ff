#pragma once
// The pictures the installed-less sprite provider answers besides the match's icons, a settings asset: the
// heroes' portraits held at once and the costumes' downloadable, as the menu's lists and content bundles
// would give them.

#include "engine/core/FieldTable.h"
#include "engine/core/ScriptableObject.h"

#include <string>
#include <vector>

namespace Vorn::Gameplay {

class HeadlessSpriteList : public Engine::ScriptableObject {
    ENGINE_TYPE("Vorn.Gameplay.HeadlessSpriteList")
public:
    static constexpr const char* Path = "Settings/HeadlessSprites";

    std::vector<std::string> held;
    std::vector<std::string> downloadable;

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable()
                                      .Field("held", &HeadlessSpriteList::held)
                                      .Field("downloadable", &HeadlessSpriteList::downloadable);
        return table;
    }
};

} // namespace Vorn::Gameplay
