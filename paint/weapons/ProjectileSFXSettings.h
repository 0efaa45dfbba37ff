/*
 * Groups four camera distances, each 15 by default, under one nested record that a visitor can
 * walk by key.
 */
#pragma once
// How far from the camera each projectile sound still plays (key "projectile_sfx").

#include "models/utility/RecordFields.h"

namespace Vorn::Gameplay::Weapons {

struct ProjectileSFXSettings {
    struct CameraDistanceSettings {
        float start = 15;
        float hit = 15;
        float ricochet = 15;
        float end = 15;

        // Self is deduced, so one list serves a const record and a mutable one, whose members the
        // visitor may then overwrite.
        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("start", self.start);
            visit("hit", self.hit);
            visit("ricochet", self.ricochet);
            visit("end", self.end);
        }
        LUMIO_VISIT_FIELDS
    };

    CameraDistanceSettings cameraDistance;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("cameraDistance", self.cameraDistance);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Weapons
