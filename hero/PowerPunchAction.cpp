/*
 * Turns a held Hit into a charge and, on release, starts a punch through the hero's PunchAction.
 * Each physics step is in one of three stages: waiting, charging, or charged punch in flight, told
 * apart by IsPowerPunch and isPunching. Side, timing and delay live in the punch action, without
 * which nothing runs here.
 */
#include "hero/PowerPunchAction.h"

#include "engine/core/Time.h"
#include "hero/BodyPart.h"
#include "hero/Hero.h"
#include "hero/Movement.h"
#include "hero/PunchAction.h"
#include "hero/StatusHandler.h"
#include "hero/WalkAction.h"
#include "netplay/InputState.h"

namespace Vorn::Character {

void PowerPunchAction::FixedUpdate() {
    PunchAction* punch = movement->punching;
    if (punch == nullptr) {
        return;
    }
    const float now = Engine::Time::time();
    if (now < punch->delayUntil) {
        Reset();
        return;
    }
    if (isPunching) {
        // The punch action has the lower execution order (40 against 43), so a punch that ends in
        // this step is seen at once. IsPowerPunch stays set for the whole flight.
        if (!punch->IsPunching.Value()) {
            IsPowerPunch.SetValue(false);
            isPunching = false;
        }
        return;
    }
    if (IsPowerPunch.Value()) {
        Charge();
        return;
    }
    if (MayCharge()) {
        IsPowerPunch.SetValue(true);
    }
}

bool PowerPunchAction::MayCharge() const {
    const WalkAction* walk = movement->walking;
    const float now = Engine::Time::time();
    // The press itself may already have thrown a normal punch; holding on past 0.3 s is what asks
    // for the charge.
    return input->Hit.State() && input->Hit.TimeSinceStateUpdate() > 0.3f && IsPowerPunch.TimeElapsed() > 0.5f &&
           walk != nullptr && walk->IsOnGround() && now - walk->onGroundChangeTime > 0.5f;
}

void PowerPunchAction::Charge() {
    PunchAction& punch = *movement->punching;
    const Side side = punch.side;
    const float now = Engine::Time::time();
    BodyParts& body = Body();
    if (body.IsBuilt()) {
        const bool left = side == Side::Left;
        BodyPart& shoulder = left ? body.LeftShoulder : body.RightShoulder;
        BodyPart& arm = left ? body.LeftArm : body.RightArm;
        const Engine::Vector3 m = body.Middle.Forward();
        shoulder.ATV1(shoulder.Up(), -m + Engine::Vector3(0, -0.4f, 0), 7.0f);
        arm.ATV1(arm.Up(), m, 7.0f);
    }
    if (WalkAction* walk = movement->walking) {
        (side == Side::Left ? walk->leftHandDelayUntil : walk->rightHandDelayUntil) = now + 0.5f;
    }
    // Keeps charging while the button is held or an earlier punch still runs, since PunchStart
    // would overwrite that punch's end time and target.
    if (input->Hit.State() || punch.IsPunching.Value()) {
        return;
    }
    // Released: the punch goes ahead even without stamina.
    if (StatusHandler* status = hero->Status()) {
        status->ConsumeStamina(1.0f);
    }
    punch.PunchStart(3.5f, -0.5f, side);
    isPunching = true;
}

void PowerPunchAction::Reset() {
    IsPowerPunch.SetValue(false);
    isPunching = false;
}

} // namespace Vorn::Character
