/*
 * Turns hits on the bag into feedback. Start builds one reusable flash sequence on the renderer's
 * material, ReceiveDamage replays it for each accepted blow and asks the match presentation for
 * the sound, slow motion and spark, and OnDestroy ends it. The feedback comes in stages: flash and
 * sound need only an accepted damage type, slow motion also needs an aggressor, and the spark
 * needs the aggressor's built body and striking limb.
 */
#include "match/arena/PracticeRoomPunchingBag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tweens.h"
#include "hero/BodyPart.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "match/IMatchPresentation.h"
#include "match/ModeManagerBase.h"

namespace Vorn::Gameplay {

using Engine::Vector3;

std::int32_t PracticeRoomPunchingBag::EMISSION_ID() {
    static const std::int32_t id = Engine::Shader::PropertyToID("_Emission");
    return id;
}

// Without a renderer or material the sequence stays default-constructed, and ReceiveDamage and
// OnDestroy still call it in that state.
void PracticeRoomPunchingBag::Start() {
    auto* renderer = GetComponent<Engine::MeshRenderer>();
    const auto material = renderer != nullptr ? renderer->material() : nullptr;
    if (material == nullptr) {
        return;
    }
    const auto get = [material] { return material->GetColor(EMISSION_ID()); };
    const auto set = [material](Engine::Color color) { material->SetColor(EMISSION_ID(), color); };
    damageEmissionTween = Engine::Tweens::Sequence();
    // One flash lasts 0.21 seconds: 0.03 up to white, 0.15 held, 0.03 down to black. Auto-kill is
    // off because the same sequence is restarted for every blow, and the pause below keeps it from
    // playing before the first.
    damageEmissionTween
        .Append(Engine::Tweens::To(get, set, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f), 0.03f).SetEase(Engine::Ease::Linear))
        .AppendInterval(0.15f)
        .Append(Engine::Tweens::To(get, set, Engine::Color(0.0f, 0.0f, 0.0f, 1.0f), 0.03f).SetEase(Engine::Ease::Linear))
        .SetAutoKill(false)
        .SetTarget(this);
    damageEmissionTween.Pause();
}

void PracticeRoomPunchingBag::ReceiveDamage(const Character::DamageInfo& info) {
    const auto type = static_cast<std::uint8_t>(info.damageType);
    // The test takes every type numbered from Headbutt to RightKick, so it depends on the blow
    // types staying together in the enum; a type inserted between them would count as a blow.
    if (type < static_cast<std::uint8_t>(Character::DamageType::Headbutt) ||
        type > static_cast<std::uint8_t>(Character::DamageType::RightKick)) {
        return;
    }
    damageEmissionTween.Restart();
    const Vector3 bag = transform()->position();
    IMatchPresentation::Get().PlaySound("punch", bag);
    Character::Hero* aggressor = info.aggressor.Get();
    if (aggressor == nullptr) {
        return;
    }
    if (const ModeManagerBase* manager = ModeManagerBase::Inst()) {
        const auto& slowMotion = manager->Settings().slowMoTookDamage;
        if (slowMotion.enabled) {
            IMatchPresentation::Get().PlaySlowMotion(*aggressor, slowMotion);
        }
    }
    const Character::BodyPart* limb = aggressor->Body.IsBuilt() ? aggressor->Body.GetBodyPart(info.damageType) : nullptr;
    if (limb == nullptr || limb->trans == nullptr) {
        return;
    }
    const Vector3 from = limb->trans->position();
    // The spark starts on the bag's vertical axis at the limb's height, so the distance is purely
    // horizontal. With the bag at (0, 0, 0) and the limb at (1, 1.5, 0) it starts at (0, 1.5, 0),
    // 1 away, and is pulled in to (0.8, 1.5, 0). Within 0.2 it stays on the axis, which also keeps
    // a zero vector out of Normalize.
    Vector3 spark(bag.x, from.y, bag.z);
    if (Vector3::Distance(from, spark) > SparkReach) {
        spark = from + Vector3::Normalize(spark - from) * SparkReach;
    }
    IMatchPresentation::Get().PlayParticle("blueHit", spark);
}

void PracticeRoomPunchingBag::OnDestroy() {
    DamageableObject::OnDestroy();
    // With auto-kill off the sequence doesn't end itself, and its setters write to this bag's
    // material.
    damageEmissionTween.Kill();
}

} // namespace Vorn::Gameplay
