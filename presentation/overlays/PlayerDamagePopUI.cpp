/*
 * Start builds two pools of hidden text copies and subscribes to the static damage event. From
 * then on OnPlayerTookDamage takes a number from a pool, sets its side, tilt and text, and
 * restarts its two tweens, whose completion hides it again. Nothing is created per hit: when a
 * pool is busy, Choose gives up the number nearest its end. The tweens are built once and must
 * survive completion to be restarted, so auto kill is off and OnDestroy kills them.
 */
#include "presentation/overlays/PlayerDamagePopUI.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "hero/DamageInfo.h"
#include "match/GameModeSettings.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayerEventTrigger.h"

#include <cmath>

namespace Vorn::Gameplay {
namespace {

using DamageHandler = Engine::Action<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t, std::uint8_t>;

// The tag takes a whole number, so the size is rounded: a font of 30 times 1.2 gives "<size=36>".
std::string SizeTag(float size) {
    return "<size=" + std::to_string(static_cast<int>(Engine::Mathf::RoundHalfEven(size))) + ">";
}

// The damage event carries its flags as a raw byte, which is cast back to the enum here.
bool Has(std::uint8_t flags, Character::DamageFlags flag) {
    return Character::HasFlag(static_cast<Character::DamageFlags>(flags), flag);
}

} // namespace

// Returns null only for an empty pool. The pointer goes into the vector and stays valid because
// the pools do not grow after Start.
PlayerDamagePopUI::HealthPopTween* PlayerDamagePopUI::HealthPopTweenPool::Choose() {
    for (std::size_t i = tweens.size(); i-- > 0;) {
        if (tweens[i].IsIdle()) {
            return &tweens[i];
        }
    }
    HealthPopTween* furthest = nullptr;
    for (HealthPopTween& pop : tweens) {
        // Every number is on show at this point. The one furthest along is closest to vanishing,
        // so cutting it short is noticed least.
        if (furthest == nullptr ||
            pop.scaleTween.ElapsedPercentage() > furthest->scaleTween.ElapsedPercentage()) {
            furthest = &pop;
        }
    }
    return furthest;
}

// The pools, the random generator and the subscription flag are left out: they belong to one live
// overlay, and Start sets them up for each.
PlayerDamagePopUI& PlayerDamagePopUI::operator=(const PlayerDamagePopUI& other) {
    Behaviour::operator=(other);
    hitpointPopEtalon = other.hitpointPopEtalon;
    localText = other.localText;
    enemyText = other.enemyText;
    localOutline = other.localOutline;
    enemyOutline = other.enemyOutline;
    trigger = other.trigger;
    return *this;
}

const Engine::FieldTable& PlayerDamagePopUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("hitpointPopEtalon", &PlayerDamagePopUI::hitpointPopEtalon)
                                  .Field("localText", &PlayerDamagePopUI::localText)
                                  .Field("enemyText", &PlayerDamagePopUI::enemyText)
                                  .Field("localOutline", &PlayerDamagePopUI::localOutline)
                                  .Field("enemyOutline", &PlayerDamagePopUI::enemyOutline)
                                  .Field("trigger", &PlayerDamagePopUI::trigger);
    return table;
}

// False as well while there is no trigger or it has no character.
bool PlayerDamagePopUI::IsLocalOverlay() {
    Networking::NetworkCharacter* character = trigger ? trigger->Target() : nullptr;
    return character != nullptr && character->IsControlledLocally();
}

void PlayerDamagePopUI::Start() {
    ModeManagerBase* manager = ModeManagerBase::Inst();
    // With the numbers switched off for the mode, the component removes itself. It returns before
    // subscribed_ is set, so OnDestroy has no handler to remove.
    if (manager == nullptr || !manager->Settings().dsiplayHealthDamagePop) {
        Engine::Object::Destroy(this);
        return;
    }
    // Must be settled before Build, which asks IsLocalOverlay for the colours and so reads the
    // trigger.
    if (!trigger) {
        trigger = Engine::Ref<Networking::NetworkPlayerEventTrigger>(
            GetComponentInParent<Networking::NetworkPlayerEventTrigger>(true));
    }
    if (!hitpointPopEtalon) {
        if (Engine::Transform* etalon = transform()->Find("pop_tween_etalon")) {
            hitpointPopEtalon = Engine::Ref<Engine::UI::Text>(etalon->GetComponent<Engine::UI::Text>());
        }
    }
    // Seeding from the instance id lets overlays differ from each other, and setting the lowest
    // bit keeps the seed from being zero.
    random_.seed(static_cast<std::minstd_rand::result_type>(gameObject()->GetInstanceID()) | 1u);
    ModeEventsBase::OnPlayerTookDamage.Add(DamageHandler::Bind<&PlayerDamagePopUI::OnPlayerTookDamage>(this));
    subscribed_ = true;
    // Without a template the pools stay empty, Choose returns null and hits are ignored.
    if (!hitpointPopEtalon) {
        return;
    }
    hitpointPopEtalon->gameObject()->SetActive(false);
    // One counter runs through both pools, so the copies' names end in _0 to _4 without a repeat.
    int index = 0;
    Build(popPool, PopCount, PopScale, index);
    Build(bigPopPool, BigPopCount, BigPopScale, index);
}

// Clones the template count times beside it, and gives each copy its colours, size tags and two
// stopped tweens. The template must exist, as it is dereferenced at once.
void PlayerDamagePopUI::Build(HealthPopTweenPool& pool, int count, float startScale, int& index) {
    Engine::UI::Text& etalon = *hitpointPopEtalon.Get();
    Engine::Transform* parent = etalon.transform()->parent();
    const bool local = IsLocalOverlay();
    for (int i = 0; i < count; ++i, ++index) {
        Engine::GameObject* copy = Engine::Instantiate(etalon.gameObject(), parent);
        copy->SetName(etalon.gameObject()->name() + "_" + std::to_string(index));
        copy->transform()->SetLocalPosition(etalon.transform()->localPosition());
        copy->transform()->SetLocalRotation(etalon.transform()->localRotation());
        HealthPopTween pop;
        pop.trans = Engine::Ref<Engine::Transform>(copy->transform());
        pop.text = Engine::Ref<Engine::UI::Text>(copy->GetComponent<Engine::UI::Text>());
        pop.text->SetColor(local ? localText : enemyText);
        if (auto* outline = copy->GetComponent<Engine::UI::Outline>()) {
            outline->SetEffectColor(local ? localOutline : enemyOutline);
        }
        pop.sizePrefix1_2 = SizeTag(etalon.fontSize() * 1.2f);
        pop.sizePrefix0_7 = SizeTag(etalon.fontSize() * 0.7f);
        // Only the starting side is random; each use flips it, so a number alternates between left
        // and right.
        pop.randomSign = (random_() & 1u) != 0 ? 1 : -1;
        // The callbacks capture their own reference rather than pop, which is a local that is
        // moved into the pool at the end of the loop.
        const Engine::Ref<Engine::Transform> trans = pop.trans;
        const auto setScale = [trans](Engine::Vector3 value) {
            if (trans) {
                trans->SetLocalScale(value);
            }
        };
        const Engine::Ref<Engine::GameObject> shown(copy);
        const std::shared_ptr<float> tilt = pop.tilt;
        // Shrinks from startScale to normal in 0.25 s, holds for 0.4 s, then swells a little and
        // vanishes in 0.2 s: 0.85 s in all.
        pop.scaleTween =
            Engine::Tweens::Sequence()
                .Append(Engine::Tweens::Vector(Engine::Vector3::one * startScale, Engine::Vector3::one, 0.25f,
                                               setScale)
                            .SetEase(Engine::Ease::OutQuad))
                .AppendInterval(0.4f)
                .Append(Engine::Tweens::Vector(Engine::Vector3::one, Engine::Vector3::zero, 0.2f, setScale)
                            .SetEase(Engine::Ease::InBack))
                .SetAutoKill(false)
                .SetAutoPlay(false)
                .SetTarget(copy);
        // Runs a share from 1 to 0 and multiplies it by the shared tilt, so one tween serves
        // whatever angle the next hit draws. A tilt of 15 passes 7.5 at half share and ends
        // upright.
        pop.rotateTween =
            Engine::Tweens::Float(1.0f, 0.0f, 0.2f,
                                  [trans, tilt](float share) {
                                      if (trans) {
                                          trans->SetLocalEulerAngles({0.0f, 0.0f, *tilt * share});
                                      }
                                  })
                .SetEase(Engine::Ease::OutQuad)
                .SetAutoKill(false)
                .SetAutoPlay(false)
                .SetTarget(copy);
        const Engine::Sequence scale = pop.scaleTween;
        const Engine::Tween rotate = pop.rotateTween;
        // Hidden once both animations have stopped.
        const auto hide = [shown, scale, rotate] {
            if (shown && !scale.IsPlaying() && !rotate.IsPlaying()) {
                shown->SetActive(false);
            }
        };
        // Both tweens get the same callback. The rotation ends after 0.2 s, finds the scale still
        // playing and leaves the number visible; the scale's end then hides it.
        pop.scaleTween.OnComplete(hide);
        pop.rotateTween.OnComplete(hide);
        copy->SetActive(false);
        pool.tweens.push_back(std::move(pop));
    }
}

// The order of the tests is the ranking, and only the first match adds its word. At font size 30,
// a critical headshot of 120 gives "<size=36>120</size><br>CRIT!", and a plain hit just "120".
std::string PlayerDamagePopUI::PopText(const HealthPopTween& pop, int value, std::uint8_t type,
                                       std::uint8_t flags) {
    const std::string number = std::to_string(value);
    const auto kind = static_cast<Character::DamageType>(type);
    if (Has(flags, Character::DamageFlags::Critical)) {
        return pop.sizePrefix1_2 + number + "</size><br>CRIT!";
    }
    if (Has(flags, Character::DamageFlags::PowerPunch)) {
        return pop.sizePrefix1_2 + number + "</size><br>POWER!";
    }
    if (kind == Character::DamageType::LeftKick || kind == Character::DamageType::RightKick) {
        return pop.sizePrefix1_2 + number + "</size><br>KICK!";
    }
    if (Has(flags, Character::DamageFlags::Headshot)) {
        return pop.sizePrefix1_2 + number + "</size><br>" + pop.sizePrefix0_7 + "HEADSHOT!";
    }
    return number;
}

void PlayerDamagePopUI::OnPlayerTookDamage(PlayerData* aggressor, PlayerData* victim, std::uint16_t damage,
                                           std::uint8_t type, std::uint8_t flags) {
    Networking::NetworkCharacter* character = trigger ? trigger->Target() : nullptr;
    // The event is raised for every player, so each overlay drops the hits whose victim is not its
    // own hero's player.
    if (victim == nullptr || character == nullptr || character->Data() != victim) {
        return;
    }
    const bool local = character->IsControlledLocally();
    // A player sees the damage they deal and the damage they take.
    if (!local && (aggressor == nullptr || !aggressor->IsControlledLocally())) {
        return;
    }
    // With an attack value of 100, a hit of 130 is big and one of 110 is not. A hit without an
    // aggressor uses the small pool.
    const bool big =
        aggressor != nullptr && static_cast<float>(damage) > aggressor->AttackValue * BigHitShare;
    HealthPopTween* pop = (big ? bigPopPool : popPool).Choose();
    if (pop == nullptr || !pop->trans || !pop->text) {
        return;
    }
    // Drawn after its siblings, the newest number lies on top.
    pop->trans->SetAsLastSibling();
    pop->randomSign = -pop->randomSign;
    std::uniform_real_distribution<float> side(0.0f, 40.0f);
    std::uniform_real_distribution<float> angle(10.0f, 20.0f);
    // Only x is replaced, so the height set in Build is kept. The same sign drives offset and
    // tilt: with -1, draws of 25 and 15 give x -25 and a tilt of -15 degrees.
    Engine::Vector3 position = pop->trans->localPosition();
    position.x = side(random_) * static_cast<float>(pop->randomSign);
    pop->trans->SetLocalPosition(position);
    *pop->tilt = angle(random_) * static_cast<float>(pop->randomSign);
    // Applied directly so that the number is already tilted before the rotation tween takes its
    // first step.
    pop->trans->SetLocalEulerAngles({0.0f, 0.0f, *pop->tilt});
    pop->text->SetText(
        PopText(*pop, local ? -static_cast<int>(damage) : static_cast<int>(damage), type, flags));
    // Activated only once place, tilt and text are set, so the previous hit's text never shows.
    // Restart also rewinds a number taken in the middle of its animation.
    pop->trans->gameObject()->SetActive(true);
    pop->scaleTween.Restart();
    pop->rotateTween.Restart();
}

void PlayerDamagePopUI::OnDestroy() {
    // The flag is false when Start left early or never ran.
    if (subscribed_) {
        ModeEventsBase::OnPlayerTookDamage.Remove(
            DamageHandler::Bind<&PlayerDamagePopUI::OnPlayerTookDamage>(this));
    }
    // The tweens do not end themselves, so they are stopped here along with the overlay whose
    // texts they drive.
    for (HealthPopTweenPool* pool : {&popPool, &bigPopPool}) {
        for (HealthPopTween& pop : pool->tweens) {
            pop.scaleTween.Kill();
            pop.rotateTween.Kill();
        }
    }
}

} // namespace Vorn::Gameplay
