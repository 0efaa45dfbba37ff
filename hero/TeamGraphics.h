#pragma once
// The match presentation's team colours as hero code reads them: a designer reference to one colour of
// the active team-graphics preset, resolved per team index by the lookup the presentation installs at
// start-up. Without a lookup (a headless server, or before the presentation starts) every reference
// reads white; team materials resolve the same way, to none without a lookup. Main thread.

#include "engine/math/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class FieldTable;
class Material;
struct EnumTable;
} // namespace Engine

namespace Vorn::Character {

class TeamGraphics {
public:
    /// How a team index is read: as seen from the local player's team, or as the team id itself.
    enum class ReferenceType : std::uint8_t { Localized = 0, Exact = 1 };

    struct ColorReference {
        /// The colour's name in the team-graphics preset.
        std::string color;
        ReferenceType referenceType = ReferenceType::Localized;

        Engine::Color Get(int teamIdx) const;

        static const Engine::FieldTable& DesignerFields();
    };

    /// A designer reference to one team material of the preset by its id ("paint_bullet", "splat"), resolved
    /// by the material lookup the presentation installs; none without one.
    struct MaterialReference {
        std::string id;
        ReferenceType referenceType = ReferenceType::Localized;

        /// None without a lookup or when the preset has no such material.
        std::shared_ptr<Engine::Material> Get(int teamIdx) const;

        static const Engine::FieldTable& DesignerFields();
    };

    std::function<Engine::Color(const ColorReference& reference, int teamIdx)> lookup;
    std::function<std::shared_ptr<Engine::Material>(const MaterialReference& reference, int teamIdx)>
        materialLookup;

    static TeamGraphics& Inst() {
        static TeamGraphics graphics;
        return graphics;
    }
    /// No lookup installed (tests).
    static void Reset() { Inst() = TeamGraphics{}; }
};

const Engine::EnumTable& DescribeEnum(TeamGraphics::ReferenceType);

} // namespace Vorn::Character
