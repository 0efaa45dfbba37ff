/*
 * Holds the settings as nested structs of plain values, split into an attack half and a paint
 * half, each with its own start chance, duration, targeting, hit and movement. The structs start
 * at default values and list their members in a Fields template, which hands a visitor each key
 * together with a reference to the member. A visitor given the outer struct receives attack and
 * paint as whole structs, whose own Fields lead on to the nested ones, so the tree of keys mirrors
 * the nesting of the types.
 */
#pragma once
// How bots use a paint weapon (key "ai" of the weapon's catalog data): when they attack or paint, how
// long, what they aim at, how they fire and how they move meanwhile. Chances are percents, durations
// seconds, angles degrees. Declared here for the paint bots; the paint weapons read it from the catalog.

#include "hero/InteractableObject.h"
#include "models/Float3.h"
#include "models/MinMaxFloat.h"
#include "models/utility/RandomDrop.h"
#include "models/utility/RecordFields.h"

#include <cstdint>

namespace Vorn::Gameplay::Weapons {

using Lumio::Shared::Models::Float3;
using Lumio::Shared::Models::MinMaxFloat;
using Lumio::Utility::RandomDrop;

struct AiSettings {
    struct AttackTargeting {
        bool useAimDriver = true;
        MinMaxFloat distance{0, 10};
        Float3 idleAimPoint{0, 0, 10};
        // The two lists pair up by position, Head with 10 and Middle with 10, so another organ
        // needs its number at the same place in the second list.
        RandomDrop<PhysicsUtility::SingleBodyOrgan> organs{
            {PhysicsUtility::SingleBodyOrgan::Head, PhysicsUtility::SingleBodyOrgan::Middle}, {10, 10}};

        // Self is a template parameter so that one list can serve a const object being read and a
        // mutable one being filled. A member left out of the list is invisible to the visitor.
        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("useAimDriver", self.useAimDriver);
            visit("distance", self.distance);
            visit("idleAimPoint", self.idleAimPoint);
            visit("organs", self.organs);
        }
        LUMIO_VISIT_FIELDS
    };

    struct AttackHit {
        // Equal ends narrow the range to a single value, a quarter of a second by default.
        MinMaxFloat duration{0.25f, 0.25f};
        MinMaxFloat distance{0, 50};
        MinMaxFloat interval{0, 0};
        float horizontalFOV = 25;
        float verticalFOV = 25;
        float idleChance = 10;
        MinMaxFloat idleDuration{0.5f, 1};

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("duration", self.duration);
            visit("distance", self.distance);
            visit("interval", self.interval);
            visit("horizontalFOV", self.horizontalFOV);
            visit("verticalFOV", self.verticalFOV);
            visit("idleChance", self.idleChance);
            visit("idleDuration", self.idleDuration);
        }
        LUMIO_VISIT_FIELDS
    };

    struct Attack {
        // The values 0, 2 and 3 carry the same names in Paint::Movement, but the two enums are
        // separate types and ChaseTarget exists just in this one.
        enum class Movement : std::int32_t {
            StandIdle = 0,
            ChaseTarget = 1,
            ToRandomPoint = 2,
            ToSwimArea = 3
        };

        float startChance = 60;
        float counterAttackChance = 70;
        float lowInkValue = 20;
        MinMaxFloat duration{7, 15};
        AttackTargeting targeting;
        AttackHit hit;
        // ToSwimArea is not in the default drop, so it has to be named in the data to be there at
        // all. StandIdle carries 2 against 10 for each of the other two.
        RandomDrop<Movement> movement{{Movement::StandIdle, Movement::ChaseTarget, Movement::ToRandomPoint},
                                      {2, 10, 10}};

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("startChance", self.startChance);
            visit("counterAttackChance", self.counterAttackChance);
            visit("lowInkValue", self.lowInkValue);
            visit("duration", self.duration);
            visit("targeting", self.targeting);
            visit("hit", self.hit);
            visit("movement", self.movement);
        }
        LUMIO_VISIT_FIELDS
    };

    struct PaintTargeting {
        bool disabled = false;
        // An entry is a whole range, not one distance, so the data can offer several ranges; the
        // default offers one, 0 to 8.
        RandomDrop<MinMaxFloat> distance{{MinMaxFloat{0, 8}}, {10}};
        MinMaxFloat refresh{0.1f, 0.2f};
        float retargetChance = 5;
        float spacing = 1;

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("disabled", self.disabled);
            visit("distance", self.distance);
            visit("refresh", self.refresh);
            visit("retargetChance", self.retargetChance);
            visit("spacing", self.spacing);
        }
        LUMIO_VISIT_FIELDS
    };

    struct PaintHit {
        bool disabled = false;
        float horizontalFOV = 25;
        float verticalFOV = 25;

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("disabled", self.disabled);
            visit("horizontalFOV", self.horizontalFOV);
            visit("verticalFOV", self.verticalFOV);
        }
        LUMIO_VISIT_FIELDS
    };

    struct Paint {
        // The values are fixed by the catalog documents, gaps and all.
        enum class Movement : std::int32_t {
            StandIdle = 0,
            ToRandomPoint = 2,
            ToSwimArea = 3,
            ToUnpaintedArea = 10,
            ToUnpaintedAreaRandom3 = 13,
            // The number does not tell the kind of area: 25 is not a Nearby value although 20 and
            // 23 are, so compare with the names and not with numeric ranges.
            ToUnpaintedAreaRandom5 = 25,
            ToNearbyUnpaintedArea = 20,
            ToNearbyUnpaintedAreaRandom3 = 23,
        };

        // The same starting numbers as in Attack (60, 20, 7 to 15) but separate fields, so
        // changing one half leaves the other as it was.
        float startChance = 60;
        float lowInkValue = 20;
        MinMaxFloat duration{7, 15};
        PaintTargeting targeting;
        PaintHit hit;
        RandomDrop<Movement> movement{{Movement::ToRandomPoint}, {10}};

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("startChance", self.startChance);
            visit("lowInkValue", self.lowInkValue);
            visit("duration", self.duration);
            visit("targeting", self.targeting);
            visit("hit", self.hit);
            visit("movement", self.movement);
        }
        LUMIO_VISIT_FIELDS
    };

    Attack attack;
    Paint paint;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("attack", self.attack);
        visit("paint", self.paint);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Weapons
