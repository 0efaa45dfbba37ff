/*
 * Supplies the sound reaction for the joint watch in JointBreakReaction, whose Update calls
 * OnJointGone once.
 */
#include "match/arena/JointBrakeSFX.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/tools/ToolsRandom.h"
#include "hero/NetworkedSFX.h"

// Only the sound list is copied on top of the base; the joint is not, so each copy finds the one
// on its own object in Awake.
JointBrakeSFX& JointBrakeSFX::operator=(const JointBrakeSFX& other) {
    JointBreakReaction::operator=(other);
    sounds = other.sounds;
    return *this;
}

const Engine::FieldTable& JointBrakeSFX::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("sounds", &JointBrakeSFX::sounds);
    return table;
}

void JointBrakeSFX::OnJointGone() {
    if (sounds.sounds.empty()) {
        // Nothing to pick from: the break stays silent.
        Engine::Debug::LogError("JointBrakeSFX: sounds is empty");
        return;
    }
    // The pick needs at least one element, which the check above ensures.
    const auto sound = SharedUtility::Tools::RandomElement(sounds.sounds);
    Vorn::Character::NetworkedSFX::Play(sound.identityId, transform()->position());
}
