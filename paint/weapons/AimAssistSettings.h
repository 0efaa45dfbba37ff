/*
 * Holds the aim assist's tuning as nested records that carry only defaults and a list of their
 * fields. Each record's Fields hands its members to a visitor under string keys, and the outer one
 * passes on whole sub-records, so a visitor can walk down the tree. DistanceMultiplier is shared
 * by the target properties and the auto-aim; AimPrediction::GetValue turns it into a number for a
 * given distance.
 */
#pragma once
// The aim assist's tuning (key "aim_assist"): which hero part is a target and from how far, the auto-aim
// pull and the slow-down of the look input near a target.

#include "hero/InteractableObject.h"
#include "paint/weapons/SettingsTypes.h"

namespace Vorn::Gameplay::Weapons {

struct AimAssistSettings {
    // A value interpolated by distance.
    struct DistanceMultiplier {
        // The position within `distance` picks the point between the ends of `value`: 25 in the
        // default range 0 to 50 is halfway. Both default ends are 1, so an untouched multiplier
        // gives 1 at every distance.
        MinMaxFloat distance{0, 50};
        FloatRange value{1, 1};

        // Self is deduced, so the same list serves const and mutable records. A member added to
        // the struct but not here stays unknown to visitors.
        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("distance", self.distance);
            visit("value", self.value);
        }
        LUMIO_VISIT_FIELDS
    };

    struct Properties {
        PhysicsUtility::SingleBodyOrgan targetOrgan = PhysicsUtility::SingleBodyOrgan::Head;
        MinMaxFloat distance{0, 50};
        Float3 offset;
        DistanceMultiplier targetVelocityMultiplier;

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("targetOrgan", self.targetOrgan);
            visit("distance", self.distance);
            visit("offset", self.offset);
            visit("targetVelocityMultiplier", self.targetVelocityMultiplier);
        }
        LUMIO_VISIT_FIELDS
    };

    struct AutoAim {
        DistanceMultiplier angleMultiplier;
        MinMaxFloat angleY{2, 18};
        MinMaxFloat speedY{1, 6};
        float lerpY = 0.1f;
        MinMaxFloat angleX{2, 18};
        MinMaxFloat speedX{1, 6};
        float lerpX = 0.1f;

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("angleMultiplier", self.angleMultiplier);
            visit("angleY", self.angleY);
            visit("speedY", self.speedY);
            visit("lerpY", self.lerpY);
            visit("angleX", self.angleX);
            visit("speedX", self.speedX);
            visit("lerpX", self.lerpX);
        }
        LUMIO_VISIT_FIELDS
    };

    struct SlowDown {
        float angleY = 10;
        float valueY = 0.4f;
        float angleX = 15;
        float valueX = 0.4f;

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("angleY", self.angleY);
            visit("valueY", self.valueY);
            visit("angleX", self.angleX);
            visit("valueX", self.valueX);
        }
        LUMIO_VISIT_FIELDS
    };

    Properties props;
    AutoAim autoAim;
    SlowDown slowDown;

    // The keys are separate from the member names, so renaming a member leaves its key unchanged
    // as long as the string stays.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("props", self.props);
        visit("autoAim", self.autoAim);
        visit("slowDown", self.slowDown);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Weapons
