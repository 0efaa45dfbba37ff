/*
 * Drives the gloves and springs of a punch from two signals of the SpringPunch on the same object.
 * Awake finds that Super and listens for punches; StartUp waits for a ready hero, dresses the
 * gloves and then follows the armed state. OnPunch finds the target's head bone and starts
 * PunchAnimation, a coroutine that moves one glove out, holds it and brings it back frame by
 * frame. The flag animating_ links the two signals: disarming leaves the gloves alone while it is
 * set, and the coroutine hides them when it finishes.
 */
#include "supers/springpunch/SpringPunchFX.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/tools/Easing.h"
#include "hero/AnchoringPreset.h"
#include "hero/Hero.h"
#include "hero/HeroRenderBones.h"
#include "hero/HeroSkinTarget.h"
#include "hero/SkinElement.h"
#include "hero/Superpower.h"
#include "match/IMatchPresentation.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/Teams.h"
#include "netplay/NetworkCharacter.h"
#include "supers/ISuperPresentation.h"
#include "supers/held/SpringPunch.h"

#include <algorithm>

namespace Vorn::Gameplay::Super {
namespace {

using Engine::Vector3;

// The pop-in of an arming glove: its scale punched by half again.
constexpr float GlovePopScale = 1.5f;
constexpr float GlovePopDuration = 0.25f;
// The flight's control point lies this share of the distance above the rest point.
constexpr float GloveArc = 0.4f;

// Takes a Component so that gloves and spring transforms share one path; a reference without an
// object arrives as null and is skipped.
void Show(Engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->gameObject()->SetActive(shown);
    }
}

} // namespace

// Copies the base part and the six designer references only. Super, the tweens, the coroutine, the
// hero id and the flags belong to one running instance: a copied subscribed_ would claim a
// listener that was never added. A new designer field has to be listed here as well as in
// DesignerFields.
SpringPunchFX& SpringPunchFX::operator=(const SpringPunchFX& other) {
    Behaviour::operator=(other);
    leftGlove = other.leftGlove;
    rightGlove = other.rightGlove;
    leftSpring = other.leftSpring;
    rightSpring = other.rightSpring;
    blueGloveMaterial = other.blueGloveMaterial;
    redGloveMaterial = other.redGloveMaterial;
    return *this;
}

const Engine::FieldTable& SpringPunchFX::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("leftGlove", &SpringPunchFX::leftGlove)
                                  .Field("rightGlove", &SpringPunchFX::rightGlove)
                                  .Field("leftSpring", &SpringPunchFX::leftSpring)
                                  .Field("rightSpring", &SpringPunchFX::rightSpring)
                                  .Field("blueGloveMaterial", &SpringPunchFX::blueGloveMaterial)
                                  .Field("redGloveMaterial", &SpringPunchFX::redGloveMaterial);
    return table;
}

void SpringPunchFX::Awake() {
    if (Character::Superpower::IsHeadless) {
        for (Engine::Component* part : std::initializer_list<Engine::Component*>{
                 leftGlove.Get(), rightGlove.Get(), leftSpring.Get(), rightSpring.Get()}) {
            if (part != nullptr) {
                Engine::Object::Destroy(part->gameObject());
            }
        }
        // Removes this component alone, so the Super on the same object keeps working. Returning
        // before Super is looked up leaves both subscription flags false, and OnDestroy then has
        // nothing to remove.
        Engine::Object::Destroy(this);
        return;
    }
    HideSprings();
    Super = GetComponent<SpringPunch>();
    if (SpringPunch* super = Super.Get()) {
        super->onPunch.Add(Engine::Action<bool>::Bind<&SpringPunchFX::OnPunch>(this));
        subscribed_ = true;
    }
}

void SpringPunchFX::Start() {
    StartCoroutine(StartUp());
}

Engine::Routine SpringPunchFX::StartUp() {
    // Reads Super afresh at each check. As long as there is no Super or no hero, this stays false
    // and the gloves are not set up.
    auto ready = [this] {
        SpringPunch* super = Super.Get();
        Character::Hero* owner = super != nullptr ? super->Hero() : nullptr;
        return owner != nullptr && owner->IsReady();
    };
    co_await Engine::WaitUntil(ready);
    SpringPunch* super = Super.Get();
    Character::Hero* owner = super != nullptr ? super->Hero() : nullptr;
    if (owner == nullptr) {
        co_return;
    }
    // PresetOf compares against this id, so both ResetGloves and PunchAnimation depend on it being
    // set.
    heroId_ = owner->HeroId();
    auto* skin = owner->gameObject()->GetComponentInChildren<Character::HeroSkinTarget>(true);
    Networking::NetworkCharacter* character = owner->Character();
    // The team is compared once here, so the glove colour stays as chosen now. A hero without a
    // character counts as the other team and gets red.
    const bool localTeam = character != nullptr && Teams::LocalTeam() == character->TeamID();
    const Engine::Ref<Engine::MaterialAsset>& material = localTeam ? blueGloveMaterial : redGloveMaterial;
    for (Character::SkinElement* glove : {leftGlove.Get(), rightGlove.Get()}) {
        if (glove == nullptr) {
            continue;
        }
        if (skin != nullptr) {
            glove->SetUp(*skin);
        }
        if (Engine::Renderer* renderer = glove->Renderer(); renderer != nullptr && material) {
            renderer->SetMaterialAssets({material});
        }
    }
    // The tweens are made once and kept with auto-kill off, because OnActiveChanged restarts the
    // same two at every arming. Their strength comes from the glove's scale at this moment, read
    // after SetUp.
    for (auto [glove, tween] :
         {std::pair{leftGlove.Get(), &leftActivateTween}, std::pair{rightGlove.Get(), &rightActivateTween}}) {
        if (glove != nullptr) {
            Engine::Transform* at = glove->transform();
            *tween =
                Engine::Tweens::PunchScale(at, at->localScale() * GlovePopScale, GlovePopDuration, 1, 1.0f)
                    .SetEase(Engine::Ease::InOutQuad)
                    .SetAutoKill(false);
        }
    }
    // Applies the current state by hand first, since the Super may have been armed before the
    // listener below exists. It needs the tweens made above.
    OnActiveChanged(super->IsActive());
    super->trackIsActive.OnChanged.Add(Engine::Action<bool>::Bind<&SpringPunchFX::OnActiveChanged>(this));
    followsActive_ = true;
}

// The two listeners are added at different times, onPunch in Awake and the armed state only once
// the hero is ready, so each has its own flag. Destroyed in between, this removes just the first.
void SpringPunchFX::OnDestroy() {
    SpringPunch* super = Super.Get();
    if (super != nullptr && followsActive_) {
        super->trackIsActive.OnChanged.Remove(
            Engine::Action<bool>::Bind<&SpringPunchFX::OnActiveChanged>(this));
    }
    if (super != nullptr && subscribed_) {
        super->onPunch.Remove(Engine::Action<bool>::Bind<&SpringPunchFX::OnPunch>(this));
    }
    followsActive_ = false;
    subscribed_ = false;
}

void SpringPunchFX::OnActiveChanged(bool isActive) {
    if (isActive) {
        SetGlovesShown(true);
        leftActivateTween.Restart();
        rightActivateTween.Restart();
    } else if (!animating_) {
        SetGlovesShown(false);
    }
}

void SpringPunchFX::OnPunch(bool useRightHand) {
    SpringPunch* super = Super.Get();
    // Each step from controller id to head bone may yield null, and any null ends the call before
    // a running punch is touched: a punch at a player who left does not cut the flight already
    // under way.
    PlayerData* aimed =
        super != nullptr ? PlayerData::FindByController(super->TargetControllerId()) : nullptr;
    Networking::NetworkCharacter* character = aimed != nullptr ? aimed->Character() : nullptr;
    auto* target = character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
    const auto bones = target != nullptr ? Character::HeroRenderBones::Of(*target) : std::nullopt;
    Engine::Transform* head = bones ? (*bones)[Character::HeroRenderBones::Head] : nullptr;
    if (head == nullptr) {
        return;
    }
    // A stopped coroutine does not reach its own clean-up, so the flag, the springs and the gloves
    // are put right here. The gloves must be back before the next flight starts, because
    // PunchAnimation measures its distance from where the glove is.
    if (animating_) {
        StopCoroutine(currentAnimation);
        animating_ = false;
        HideSprings();
        ResetGloves();
    }
    SetGlovesShown(true);
    // Set before the coroutine starts, because that runs up to its first wait inside
    // StartCoroutine and may already clear the flag on an early exit.
    animating_ = true;
    currentAnimation = StartCoroutine(PunchAnimation(useRightHand, head));
}

// The first matching entry wins. The pointer leads into the glove's own list, so it is good only
// while that list stays unchanged.
const Character::AnchoringPreset* SpringPunchFX::PresetOf(const Character::SkinElement& glove) const {
    for (const Character::AnchoringPreset& preset : glove.presets) {
        if (preset.targetId == heroId_) {
            return &preset;
        }
    }
    return nullptr;
}

void SpringPunchFX::ResetGloves() {
    for (Character::SkinElement* glove : {leftGlove.Get(), rightGlove.Get()}) {
        if (glove == nullptr) {
            continue;
        }
        if (const Character::AnchoringPreset* preset = PresetOf(*glove)) {
            preset->ApplyTo(*glove->transform());
        }
    }
}

float SpringPunchFX::HoldTime() {
    const ModeManagerBase* mode = ModeManagerBase::Inst();
    return mode != nullptr ? mode->Settings().slowMoTookDamage.sustainTime : 0.0f;
}

Vector3 SpringPunchFX::Bezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
    const float k = std::clamp(t, 0.0f, 1.0f);
    return Vector3::Lerp(Vector3::Lerp(p0, p1, k), Vector3::Lerp(p1, p2, k), k);
}

// With rest at (0, 0, 0) and the head at (0, 0, 3), back has length 3 and is scaled by 0.15,
// giving (0, 0, 2.55). The length test also keeps a zero length away from the division.
Vector3 SpringPunchFX::EndPoint(const Vector3& rest, const Vector3& head) {
    const Vector3 back = rest - head;
    const float length = back.Magnitude();
    return length <= targetOffsetDistance ? rest : head + back * (targetOffsetDistance / length);
}

void SpringPunchFX::PlaceSpring(Engine::Transform& spring, const Vector3& from, const Vector3& to) {
    const Vector3 line = to - from;
    const float length = line.Magnitude();
    spring.SetPosition(from);
    // Points that nearly coincide give no direction, so the spring keeps its last rotation. The
    // floor on the z scale below keeps the object from collapsing to zero length.
    if (length > 1e-5f) {
        spring.SetRotation(Engine::Quaternion::LookRotation(line, Vector3::up));
    }
    spring.SetLocalScale({1.0f, 1.0f, std::max(length, 1e-4f)});
}

Vector3 SpringPunchFX::SpringStart(const Vector3& rest, const Vector3& toward) {
    const Vector3 out = toward - rest;
    const float length = out.Magnitude();
    return length < springStartOffsetDistance ? toward : rest + out * (springStartOffsetDistance / length);
}

Engine::Routine SpringPunchFX::PunchAnimation(bool useRightHand, Engine::Ref<Engine::Transform> head) {
    const Engine::Ref<Character::SkinElement> glove = useRightHand ? rightGlove : leftGlove;
    const Engine::Ref<Engine::Transform> spring = useRightHand ? rightSpring : leftSpring;
    const Engine::Ref<Engine::Transform> gloveAt = glove ? glove->transform() : nullptr;
    // The rest point is the glove's anchor.
    const Engine::Ref<Engine::Transform> rest = gloveAt ? gloveAt->parent() : nullptr;
    // Checked after every wait, since any of these objects may be destroyed between frames. The
    // head is left out on purpose: follow copes with losing it.
    auto alive = [&] { return glove && spring && gloveAt && rest && Super; };
    if (!alive() || !head) {
        animating_ = false;
        co_return;
    }
    Vector3 headAt = head->position();
    // Measured once, so the flight time stays fixed even if the target runs; the end point still
    // follows the head. A glove 2.95 m away has 2.5 m to fly, which at a speed of 15 takes about
    // 0.17 s. A glove already closer than the offset gives a negative time, and both flight loops
    // are skipped.
    const float distance = Vector3::Distance(gloveAt->position(), headAt) - targetOffsetDistance;
    const float outTime = distance / Super->Props.gloveSpeed;
    spring->gameObject()->SetActive(true);
    spring->SetRotation(Engine::Quaternion::LookRotation(headAt - spring->position()));
    const Character::AnchoringPreset* preset = PresetOf(*glove);
    if (preset == nullptr) {
        Engine::Debug::LogError("Anchor Preset is null");
        animating_ = false;
        co_return;
    }
    using Ease = SharedUtility::EasingFunctions::Cubic;
    // A head that goes away leaves the glove flying to where it was last.
    auto follow = [&] {
        if (const Engine::Transform* bone = head.Get()) {
            headAt = bone->position();
        }
    };
    auto progress = [outTime](float since) {
        return outTime > 0.0f ? std::clamp((Engine::Time::time() - since) / outTime, 0.0f, 1.0f) : 0.0f;
    };
    // For a distance of 2.5 the control point lies 1 m along the rest point's up axis, which lifts
    // the path by 0.5 m at k = 0.5. Reading the rest position each frame keeps the path attached
    // to the moving hand.
    auto place = [&](const Vector3& end, float k) {
        const Vector3 from = rest->position();
        const Vector3 at = Bezier(from, from + rest->up() * (distance * GloveArc), end, k);
        gloveAt->SetPosition(at);
        return at;
    };

    const float outStart = Engine::Time::time();
    Vector3 p3 = EndPoint(rest->position(), headAt);
    while (Engine::Time::time() - outStart <= outTime) {
        follow();
        p3 = EndPoint(rest->position(), headAt);
        const Vector3 at = place(p3, Ease::InOut(progress(outStart)));
        gloveAt->SetRotation(Engine::Quaternion::LookRotation(headAt - at, Vector3::up));
        PlaceSpring(*spring, SpringStart(rest->position(), p3), at);
        co_await Engine::NextFrame{};
        if (!alive()) {
            animating_ = false;
            co_return;
        }
    }

    follow();
    // The loop ends on the first frame past outTime, so the last placed point can fall a little
    // short of the end. Taking the glove's real position avoids a jump when the hold begins.
    p3 = gloveAt->position();
    const Engine::Quaternion hitRotation = gloveAt->rotation();
    IMatchPresentation::Get().PlaySound("heavyPunch", p3);
    Character::Hero* owner = Super->Hero();
    Networking::NetworkCharacter* own = owner != nullptr ? owner->Character() : nullptr;
    const bool blue = own != nullptr && Teams::LocalTeam() == own->TeamID();
    // Halfway between glove and head, so about 0.22 m in front of a glove that stopped 0.45 m
    // short.
    IMatchPresentation::Get().PlayParticle(blue ? "blueHit" : "redHit", Vector3::Lerp(p3, headAt, 0.5f));

    const float holdEnd = Engine::Time::time() + HoldTime();
    while (Engine::Time::time() < holdEnd) {
        // The glove is a child of the hand, so its world position and rotation are written again
        // each frame; otherwise it would drift with the hand during the hold.
        gloveAt->SetPosition(p3);
        gloveAt->SetRotation(hitRotation);
        PlaceSpring(*spring, SpringStart(rest->position(), p3), p3);
        co_await Engine::NextFrame{};
        if (!alive()) {
            animating_ = false;
            co_return;
        }
    }

    const float backStart = Engine::Time::time();
    while (Engine::Time::time() - backStart <= outTime) {
        // The weight runs from 1 at the hit point to 0 at rest, taking the same curve backwards.
        // For a zero flight time progress gives 0, which would leave the glove at the hit point,
        // so 1 is used instead.
        const float w = Ease::InOut(1.0f - (outTime > 0.0f ? progress(backStart) : 1.0f));
        const Engine::Quaternion restRotation =
            rest->rotation() * Engine::Quaternion::Euler(preset->localRotation);
        gloveAt->SetRotation(Engine::Quaternion::Lerp(restRotation, hitRotation, w));
        PlaceSpring(*spring, SpringStart(rest->position(), p3), place(p3, w));
        co_await Engine::NextFrame{};
        if (!alive()) {
            animating_ = false;
            co_return;
        }
    }

    // The curve ends at the anchor itself, while the preset may hold an offset from it; applying
    // it gives the exact rest pose.
    preset->ApplyTo(*gloveAt);
    spring->gameObject()->SetActive(false);
    animating_ = false;
    // Makes up for a disarming during the flight, when OnActiveChanged left the gloves visible.
    if (!Super->IsActive()) {
        SetGlovesShown(false);
    }
}

void SpringPunchFX::SetGlovesShown(bool shown) {
    Show(leftGlove.Get(), shown);
    Show(rightGlove.Get(), shown);
}

void SpringPunchFX::HideSprings() {
    Show(leftSpring.Get(), false);
    Show(rightSpring.Get(), false);
}

void SpringPunchFX::Update() {
    ExcludeHudButtons();
}

void SpringPunchFX::ExcludeHudButtons() {
    SpringPunch* super = Super.Get();
    // The armed state is not asked for: the buttons exclude each other whenever the Super is ready
    // and its hero is controlled on this device.
    Character::Hero* owner = super != nullptr && super->IsReady() ? super->Hero() : nullptr;
    Networking::NetworkCharacter* character = owner != nullptr ? owner->Character() : nullptr;
    if (character == nullptr || !character->IsControlledLocally()) {
        return;
    }
    ISuperPresentation& hud = ISuperPresentation::Get();
    // When both go down in the same frame the first branch wins, so only Lift is released.
    if (hud.HudButtonWentDown("super")) {
        hud.ReleaseHudButton("lift");
    } else if (hud.HudButtonWentDown("lift")) {
        hud.ReleaseHudButton("super");
    }
}

} // namespace Vorn::Gameplay::Super
