/*
 * Runs the overlay that mirrors one hero's health, energy, health state and team. Start launches a
 * routine that waits until the hero is ready, applies the name rule and calls Init, which puts
 * this object into the trigger's listener sets and then calls the change handlers once with the
 * current values, so first display and later updates share one path. Handlers write the bars at
 * once and note the time of a drop; Update lets the trailing fills follow and replays an energy
 * change put off by a highlight. Character and Player work through m_Trigger, so they return null
 * before it is set and after ResetAll clears it.
 */
#include "presentation/overlays/PlayerStatusUI.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hero/Hero.h"
#include "match/PlayerData.h"
#include "match/Teams.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"
#include "netplay/NetworkPlayerEventTrigger.h"
#include "presentation/overlays/OverlayElements.h"
#include "presentation/overlays/PlayerReviveIndicator.h"
#include "ui/localization/LocalizationOrder.h"

#include <cmath>
#include <string_view>

namespace Vorn::Gameplay {
namespace {

using OverlayElements::Bind;
using OverlayElements::Show;
using StopHandler = Engine::Action<>;

// Builds a paused flash that fades the image from transparent to opaque white and back. Two yoyo
// loops end where they began, so a duration of 0.1 gives 0.2 s in all and leaves the image
// invisible. Auto-kill is off because the same tween is restarted for each later change.
Engine::Tween Flash(Engine::UI::Image& image, float duration) {
    // Must come before the tween is built: the getter reads the image's colour as the starting
    // point, and that has to be the transparent one.
    image.SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    // The lambdas hold a Ref, not the raw pointer, so a tween that outlives its image finds it
    // null and does nothing.
    const Engine::Ref<Engine::UI::Image> target(&image);
    return Engine::Tweens::To([target] { return target ? target->color() : Engine::Color(); },
                              [target](Engine::Color value) {
                                  if (target) {
                                      target->SetColor(value);
                                  }
                              },
                              Engine::Color(1.0f, 1.0f, 1.0f, 1.0f), duration)
        .SetLoops(2, Engine::LoopType::Yoyo)
        .SetEase(Engine::Ease::Linear)
        .SetTarget(&image)
        .SetAutoPlay(false)
        .SetAutoKill(false);
}

/// One trailing fill's step toward its main fill.
void Trail(Engine::UI::RectTransform* main, Engine::UI::RectTransform* delayed, float since) {
    // The wait is measured from the last drop, so a new drop during the slide holds the fill still
    // again. With a delay of 0.6, a drop at 10.0 s lets the fill move only after 10.6 s.
    if (main == nullptr || delayed == nullptr ||
        Engine::Time::time() - since <= PlayerStatusUI::TrailingDelay) {
        return;
    }
    // Each call moves at most TrailingStep. With equal y anchors, a fall from 1.0 to 0.4 closes in
    // 0.6 / 0.015 = 40 calls. MoveTowards stops at the target, so there is no overshoot.
    delayed->SetAnchorMax(
        Engine::Vector2::MoveTowards(delayed->anchorMax(), main->anchorMax(), PlayerStatusUI::TrailingStep));
}

/// A trailing fill never lags behind a rise.
void CatchUp(Engine::UI::RectTransform* main, Engine::UI::RectTransform* delayed) {
    // Only a rise is copied. When the main fill is at or behind the trailing one, nothing happens
    // here and Trail closes the gap later.
    if (main != nullptr && delayed != nullptr && main->anchorMax().x > delayed->anchorMax().x) {
        delayed->SetAnchorMax(main->anchorMax());
    }
}

// Passes null through, so Trail and CatchUp can take an element that was not found. Health fills
// are images and need this step; energy fills are already rect transforms.
Engine::UI::RectTransform* RectOf(Engine::UI::Graphic* graphic) {
    return graphic != nullptr ? graphic->rectTransform() : nullptr;
}

// Turns a float reading into the whole number the change handlers take. Halves go to the even
// neighbour, so 2.5 gives 2 and 3.5 gives 4. Negative values become 0 before the cast, since
// converting a negative float to an unsigned type is undefined.
std::uint16_t RoundedHalfEven(float value) {
    return static_cast<std::uint16_t>(std::max(0.0, Engine::Mathf::RoundHalfEven(value)));
}

} // namespace

// The numbers must stay equal to those of the enum in the header, including the jump from 3 to 99.
const Engine::EnumTable& DescribeEnum(PlayerStatusUI::ShowPlayerName) {
    static const Engine::EnumTable table{
        {{"Always", 0}, {"NotLocal", 1}, {"GroupMember", 2}, {"Teammate", 3}, {"Never", 99}}, false};
    return table;
}

// Copies the authored fields, the same set that DesignerFields lists, so a new authored field
// belongs in both places. Listener registrations, tweens, timestamps and the energy serial are
// left alone: they belong to the running instance, and a copied tween handle would let one overlay
// stop the other's animation.
PlayerStatusUI& PlayerStatusUI::operator=(const PlayerStatusUI& other) {
    Character::PlayerStatusUI::operator=(other);
    topImage = other.topImage;
    topText = other.topText;
    playerName = other.playerName;
    levelBg = other.levelBg;
    levelText = other.levelText;
    detailIcon = other.detailIcon;
    hitpointsText = other.hitpointsText;
    healthSlider = other.healthSlider;
    healthForeground = other.healthForeground;
    healthFillMain = other.healthFillMain;
    healthFillDelayed = other.healthFillDelayed;
    healthyCanvasGroup = other.healthyCanvasGroup;
    energySlider = other.energySlider;
    energyFillMain = other.energyFillMain;
    energyFillDelayed = other.energyFillDelayed;
    energyForeground = other.energyForeground;
    localFillSprite = other.localFillSprite;
    localLvlBg = other.localLvlBg;
    lvlBgSprite = other.lvlBgSprite;
    healthFillSprite = other.healthFillSprite;
    showNameWhen = other.showNameWhen;
    lowHealthPercentage = other.lowHealthPercentage;
    m_Trigger = other.m_Trigger;
    return *this;
}

const Engine::FieldTable& PlayerStatusUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("topImage", &PlayerStatusUI::topImage)
                                  .Field("topText", &PlayerStatusUI::topText)
                                  .Field("playerName", &PlayerStatusUI::playerName)
                                  .Field("levelBg", &PlayerStatusUI::levelBg)
                                  .Field("levelText", &PlayerStatusUI::levelText)
                                  .Field("detailIcon", &PlayerStatusUI::detailIcon)
                                  .Field("hitpointsText", &PlayerStatusUI::hitpointsText)
                                  .Field("healthSlider", &PlayerStatusUI::healthSlider)
                                  .Field("healthForeground", &PlayerStatusUI::healthForeground)
                                  .Field("healthFillMain", &PlayerStatusUI::healthFillMain)
                                  .Field("healthFillDelayed", &PlayerStatusUI::healthFillDelayed)
                                  .Field("healthyCanvasGroup", &PlayerStatusUI::healthyCanvasGroup)
                                  .Field("energySlider", &PlayerStatusUI::energySlider)
                                  .Field("energyFillMain", &PlayerStatusUI::energyFillMain)
                                  .Field("energyFillDelayed", &PlayerStatusUI::energyFillDelayed)
                                  .Field("energyForeground", &PlayerStatusUI::energyForeground)
                                  .Field("localFillSprite", &PlayerStatusUI::localFillSprite)
                                  .Field("localLvlBg", &PlayerStatusUI::localLvlBg)
                                  .Field("lvlBgSprite", &PlayerStatusUI::lvlBgSprite)
                                  .Field("healthFillSprite", &PlayerStatusUI::healthFillSprite)
                                  .Field("showNameWhen", &PlayerStatusUI::showNameWhen)
                                  .Field("lowHealthPercentage", &PlayerStatusUI::lowHealthPercentage)
                                  .Field("m_Trigger", &PlayerStatusUI::m_Trigger);
    return table;
}

void PlayerStatusUI::BindChildren() {
    Engine::Transform& root = *transform();
    Bind(topImage, root, "top_image");
    Bind(topText, root, "top_text");
    Bind(playerName, root, "player_name");
    Bind(levelBg, root, "lvl_bg");
    Bind(levelText, root, "player_lvl");
    Bind(detailIcon, root, "detail_icon");
    Bind(hitpointsText, root, "hitpoints");
    Bind(healthSlider, root, "health");
    Bind(healthForeground, root, "health_foreground");
    Bind(healthFillMain, root, "health_fill_main");
    Bind(healthFillDelayed, root, "health_fill_delayed");
    Bind(healthyCanvasGroup, root, "group_healthy");
    Bind(energySlider, root, "energy");
    Bind(energyFillMain, root, "energy_fill_main");
    Bind(energyFillDelayed, root, "energy_fill_delayed");
    Bind(energyForeground, root, "energy_foreground");
    // The bars draw their main fills.
    if (healthSlider && healthFillMain && healthSlider->fillRect() == nullptr) {
        healthSlider->SetFillRect(healthFillMain->rectTransform());
    }
    if (energySlider && energyFillMain && energySlider->fillRect() == nullptr) {
        energySlider->SetFillRect(energyFillMain.Get());
    }
}

// Looks up the parents only while nothing is cached. Character reads m_Trigger directly instead,
// so it never starts a search and does not bring back a binding that ResetAll dropped.
Networking::NetworkPlayerEventTrigger* PlayerStatusUI::Trigger() {
    if (!m_Trigger) {
        m_Trigger = Engine::Ref<Networking::NetworkPlayerEventTrigger>(
            GetComponentInParent<Networking::NetworkPlayerEventTrigger>(true));
    }
    return m_Trigger.Get();
}

Networking::NetworkCharacter* PlayerStatusUI::Character() {
    Networking::NetworkPlayerEventTrigger* trigger = m_Trigger.Get();
    return trigger != nullptr ? trigger->Target() : nullptr;
}

PlayerData* PlayerStatusUI::Player() {
    Networking::NetworkCharacter* character = Character();
    // The cast yields null when the character's data is of another type, so callers must handle a
    // character without a player record.
    return character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
}

// A locally controlled character without a player record counts as human; only a record that says
// bot rules it out. This decides whether low health pulses are updated.
bool PlayerStatusUI::IsLocalHuman() {
    Networking::NetworkCharacter* character = Character();
    PlayerData* player = Player();
    return character != nullptr && character->IsControlledLocally() &&
           (player == nullptr || !player->IsBot());
}

void PlayerStatusUI::Awake() {
    // Returns before any element is bound, because the object is already on its way out.
    if (Netcode::NetworkServer::IsHeadless()) {
        // A dedicated server shows nothing: the overlay and everything on it go.
        Engine::Object::Destroy(gameObject());
        return;
    }
    // Over the head the canvas stands in the world with its hero; the HUD copy keeps its screen canvas.
    if (auto* canvas = GetComponent<Engine::UI::Canvas>(); canvas != nullptr && OverHead()) {
        canvas->SetRenderMode(Engine::UI::RenderMode::WorldSpace);
    }
    BindChildren();
}

void PlayerStatusUI::Start() {
    StartCoroutine(StartRoutine());
}

// Runs before the wait for the hero, so icons without a sprite are not left visible meanwhile. The
// revive indicator may be absent, and its users test for that.
void PlayerStatusUI::PrepareElements() {
    reviveIndicator = Engine::Ref<PlayerReviveIndicator>(GetComponent<PlayerReviveIndicator>());
    Show(detailIcon.Get(), detailIcon && detailIcon->sprite() != nullptr);
    Show(topImage.Get(), topImage && topImage->sprite() != nullptr);
}

Engine::Routine PlayerStatusUI::StartRoutine() {
    PrepareElements();
    // Held as a Ref because the routine sleeps across frames and the trigger may be destroyed in
    // between. Without a trigger the overlay stays unbound.
    const Engine::Ref<Networking::NetworkPlayerEventTrigger> trigger(Trigger());
    if (!trigger) {
        co_return;
    }
    while (true) {
        // Looked up again each frame, as hero or trigger can vanish during the wait. A destroyed
        // trigger gives a null hero, which ends the loop, and the test after it then skips Init. A
        // live trigger with no hero also ends the wait and does go on to Init.
        auto* hero = trigger ? dynamic_cast<Character::Hero*>(trigger->Hero()) : nullptr;
        if (hero == nullptr || hero->IsReady()) {
            break;
        }
        co_await Engine::NextFrame{};
    }
    if (trigger) {
        // Needed before CheckPlayerName, which finds the character through m_Trigger. The name
        // check in turn precedes Init, so a removed name is already null when Init fills in the
        // texts.
        m_Trigger = trigger;
        CheckPlayerName();
        Init(*trigger.Get());
    }
}

void PlayerStatusUI::Init(Networking::NetworkPlayerEventTrigger& trigger) {
    // Goes first for two reasons: it removes registrations and tweens of an earlier binding, so a
    // repeated Init does not pile them up, and it clears m_Trigger, which is set again just below.
    ResetAll();
    Character::SuperCoolEffect::OnStop.Remove(StopHandler::Bind<&PlayerStatusUI::OnHighlightStopped>(this));
    Character::SuperCoolEffect::OnStop.Add(StopHandler::Bind<&PlayerStatusUI::OnHighlightStopped>(this));
    m_Trigger = Engine::Ref<Networking::NetworkPlayerEventTrigger>(&trigger);
    // The sets hold this object's plain address, so ResetAll must erase it before the overlay goes
    // away; OnDestroy sees to that.
    trigger.EnergyChangeListeners.insert(this);
    trigger.HealthChangeListeners.insert(this);
    trigger.HealthStateChangeListeners.insert(this);
    trigger.TeamChangeListeners.insert(this);

    Networking::NetworkCharacter* character = Character();
    if (healthSlider && character != nullptr) {
        healthSlider->SetMinValue(0.0f);
        healthSlider->SetMaxValue(static_cast<float>(character->Hitpoints()));
    }
    if (healthForeground) {
        healthForegroundTween = Flash(*healthForeground.Get(), 0.1f);
    }
    if (energyForeground) {
        energyForegroundTween = Flash(*energyForeground.Get(), 0.05f);
    }
    if (healthFillMain) {
        const Engine::Ref<Engine::UI::Image> fill = healthFillMain;
        // An endless fade of the main fill to alpha 0 and back, 0.25 s each way. It is created
        // paused; UpdatePulses starts it. Only alpha is animated, so the team colour or tint
        // stays.
        lowHealthTweens.push_back(
            Engine::Tweens::ToAlpha([fill] { return fill ? fill->color() : Engine::Color(); },
                                    [fill](Engine::Color value) {
                                        if (fill) {
                                            fill->SetColor(value);
                                        }
                                    },
                                    0.0f, 0.25f)
                .SetLoops(-1, Engine::LoopType::Yoyo)
                .SetEase(Engine::Ease::OutCirc)
                .SetTarget(fill.Get())
                .SetAutoPlay(false)
                .SetAutoKill(false));
    }
    if (hitpointsText) {
        // Swells the number to 1.35 times its size and back, with the same 0.25 s legs as the
        // fade, so the two pulses keep step when started together.
        lowHealthTweens.push_back(Engine::Tweens::Scale(hitpointsText->transform(), 1.35f, 0.25f)
                                      .SetLoops(-1, Engine::LoopType::Yoyo)
                                      .SetEase(Engine::Ease::OutCirc)
                                      .SetAutoPlay(false)
                                      .SetAutoKill(false));
    }
    PlayerData* player = Player();
    if (playerName && player != nullptr) {
        // A name may hold markup; it is shown as written.
        playerName->SetText(UI::LocalizationOrder::FixOrder(
            Engine::UI::RichText::Literal(player->Data.Get("player_name").value_or(std::string()))));
    }
    if (levelText && player != nullptr) {
        levelText->SetText(UI::LocalizationOrder::FixOrder(
            std::to_string(player->GetDataOrDefault<int>("hero_lvl", 0) + 1)));
    }
    // Trailing fills start empty and keep their y anchor. The first handler calls below then see a
    // main fill ahead of them and CatchUp snaps them level, so the overlay does not open with a
    // trail.
    for (Engine::UI::RectTransform* delayed : {RectOf(healthFillDelayed.Get()), energyFillDelayed.Get()}) {
        if (delayed != nullptr) {
            delayed->SetAnchorMax(Engine::Vector2(0.0f, delayed->anchorMax().y));
        }
    }
    if (energySlider) {
        energySlider->SetMinValue(0.0f);
        energySlider->SetMaxValue(100.0f);
    }
    if (reviveIndicator) {
        reviveIndicator->OnHeroReady();
    }
    if (character == nullptr) {
        return;
    }
    // The tweens, ranges and m_Trigger must be in place by now, since the handlers use them. A
    // delta of 0 marks these as current values rather than changes.
    OnHealthChanged(RoundedHalfEven(character->Health()), 0);
    OnEnergyChanged(static_cast<std::uint8_t>(RoundedHalfEven(character->Energy())), 0);
    OnHealthStateChanged(character->GetHealthState());
    if (PlayerData* record = Player()) {
        OnTeamChanged(record->TeamID());
    }
}

// Undoes Init and may run on an overlay that was never bound: a null trigger is skipped. The
// erasing must come before m_Trigger is cleared, or there would be no way back to the listener
// sets.
void PlayerStatusUI::ResetAll() {
    Character::SuperCoolEffect::OnStop.Remove(StopHandler::Bind<&PlayerStatusUI::OnHighlightStopped>(this));
    if (Networking::NetworkPlayerEventTrigger* trigger = m_Trigger.Get()) {
        trigger->EnergyChangeListeners.erase(this);
        trigger->HealthChangeListeners.erase(this);
        trigger->HealthStateChangeListeners.erase(this);
        trigger->TeamChangeListeners.erase(this);
    }
    m_Trigger = nullptr;
    // These tweens do not kill themselves on completion, so they are killed here. Emptying the
    // handles afterwards makes the handlers' tests for a tween fail until the next Init.
    healthForegroundTween.Kill();
    energyForegroundTween.Kill();
    healthForegroundTween = {};
    energyForegroundTween = {};
    for (Engine::Tween& pulse : lowHealthTweens) {
        pulse.Kill();
    }
    lowHealthTweens.clear();
}

void PlayerStatusUI::OnHealthChanged(std::uint16_t health, int) {
    Networking::NetworkCharacter* character = Character();
    // A non-null character implies a non-null m_Trigger, so the dereference after it holds only in
    // this order.
    if (character == nullptr || m_Trigger->Hero() == nullptr) {
        return;
    }
    if (healthSlider) {
        // The maximum can change during a match, so it is refreshed before the new value is
        // compared and written.
        healthSlider->SetMaxValue(static_cast<float>(character->Hitpoints()));
        // Must be tested while the slider still holds the old value. Going from 80 to 60 flashes
        // and restarts the trailing delay; 60 to 60 or a rise does neither.
        if (static_cast<float>(health) < healthSlider->value() && healthForegroundTween) {
            healthForegroundTween.Restart();
            lastDamageTimestamp = Engine::Time::time();
        }
        healthSlider->SetValue(static_cast<float>(health));
    }
    if (hitpointsText) {
        // The text never goes below 1: health 0 still reads "1", while the slider gets the true 0.
        hitpointsText->SetText(std::to_string(std::max<int>(1, health)));
    }
    // Comes after the slider got its value, so a heal pulls the trailing fill up at once.
    CatchUp(RectOf(healthFillMain.Get()), RectOf(healthFillDelayed.Get()));
    if (IsLocalHuman()) {
        UpdatePulses(health);
    }
}

// Low means healthy and strictly below the share of maximum hit points. With a share of 0.25 and a
// maximum of 4000, 999 pulses and 1000 does not.
void PlayerStatusUI::UpdatePulses(std::uint16_t health) {
    Networking::NetworkCharacter* character = Character();
    const bool low =
        character != nullptr && character->GetHealthState() == Character::HealthState::Healthy &&
        static_cast<float>(health) < lowHealthPercentage * static_cast<float>(character->Hitpoints());
    for (Engine::Tween& pulse : lowHealthTweens) {
        // Health may change many times while low; the IsPlaying test keeps each change from
        // throwing the pulse back to its start.
        if (low && !pulse.IsPlaying()) {
            pulse.Restart();
        } else if (!low && pulse.IsPlaying()) {
            // Endless pulses cannot complete: back to rest.
            pulse.Rewind();
        }
    }
}

// Rewinding, unlike pausing, returns the fill's alpha and the text's scale to their starting
// values, so neither is left half faded or enlarged.
void PlayerStatusUI::StopPulses() {
    for (Engine::Tween& pulse : lowHealthTweens) {
        if (pulse.IsPlaying()) {
            pulse.Rewind();
        }
    }
}

void PlayerStatusUI::OnEnergyChanged(std::uint8_t energy, int delta) {
    // Every event takes a new serial, even one that is then put off. That is how a waiting change
    // is recognised as outdated: if number 5 waits and number 6 arrives, 5 no longer equals
    // energySerial_ and is dropped.
    HandleEnergy(energy, delta, ++energySerial_);
}

void PlayerStatusUI::Postpone(std::uint8_t energy, int delta, std::uint64_t serial) {
    // Kept here rather than on the task scheduler: this overlay runs beside the authority on a host, and
    // a scheduler it brought into being would change the order of the authority's frame.
    postponed_ = PostponedEnergy{energy, delta, serial, Engine::Time::time() + EnergyPostponement};
}

bool PlayerStatusUI::HandleEnergy(std::uint8_t energy, int delta, std::uint64_t serial) {
    if (!energySlider || serial != energySerial_) {
        // A newer change came while this one waited: showing it now would bring back an old value.
        return false;
    }
    if (Character::SuperCoolEffect::IsPlaying()) {
        Postpone(energy, delta, serial);
        return false;
    }
    if (energyForegroundTween) {
        energyForegroundTween.Restart();
    }
    // Compared before SetValue, while the slider still has the old energy. Only a drop restarts
    // the trailing delay, whereas the flash above plays for a rise too.
    if (static_cast<float>(energy) < energySlider->value()) {
        lastEnergyConsumptionTimestamp = Engine::Time::time();
    }
    energySlider->SetValue(static_cast<float>(energy));
    CatchUp(energyFillMain.Get(), energyFillDelayed.Get());
    return true;
}

// Any state but Healthy hides the healthy group and ends the pulses. Returning to Healthy shows
// the group again but starts no pulse; that waits for the next health change.
void PlayerStatusUI::OnHealthStateChanged(Character::HealthState state) {
    const bool healthy = state == Character::HealthState::Healthy;
    if (!healthy) {
        StopPulses();
    }
    if (healthyCanvasGroup) {
        healthyCanvasGroup->SetAlpha(healthy ? 1.0f : 0.0f);
    }
    if (reviveIndicator) {
        reviveIndicator->OnHealthStateChanged(state);
    }
}

// Applies the character's state as it is now, not one remembered from when the highlight began.
void PlayerStatusUI::OnHighlightStopped() {
    if (Networking::NetworkCharacter* character = Character()) {
        OnHealthStateChanged(character->GetHealthState());
    }
}

// A locally controlled character shows the local sprites whatever its team; for others the team id
// picks the sprite.
void PlayerStatusUI::OnTeamChanged(std::uint8_t teamId) {
    Networking::NetworkCharacter* character = Character();
    const bool local = character != nullptr && character->IsControlledLocally();
    if (healthFillMain) {
        ShowSpriteNamed(*healthFillMain.Get(), local ? localFillSprite : healthFillSprite.Get(teamId));
    }
    if (levelBg) {
        ShowSpriteNamed(*levelBg.Get(), local ? localLvlBg : lvlBgSprite.Get(teamId));
    }
}

void PlayerStatusUI::Update() {
    if (postponed_.has_value() && Engine::Time::time() >= postponed_->due) {
        const PostponedEnergy due = *postponed_;
        // The slot is emptied before the call, because HandleEnergy fills it again if a highlight
        // is still playing. Clearing it afterwards would lose that change.
        postponed_.reset();
        HandleEnergy(due.energy, due.delta, due.serial);
    }
    Trail(RectOf(healthFillMain.Get()), RectOf(healthFillDelayed.Get()), lastDamageTimestamp);
    Trail(energyFillMain.Get(), energyFillDelayed.Get(), lastEnergyConsumptionTimestamp);
}

// ResetAll comes first, so no listener set or static event can call into the overlay once it is
// gone.
void PlayerStatusUI::OnDestroy() {
    ResetAll();
    if (reviveIndicator) {
        reviveIndicator->Destroy();
    }
}

void PlayerStatusUI::SetTopText(const std::optional<std::string>& text) {
    if (!topText) {
        return;
    }
    // With no text the old string stays in the hidden element; only its visibility changes.
    if (text.has_value()) {
        topText->SetText(*text);
    }
    Show(topText.Get(), text.has_value());
}

void PlayerStatusUI::SetTopImage(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (!topImage) {
        Engine::Debug::LogError("Top Image is not defined");
        return;
    }
    if (topImage->sprite() != sprite) {
        topImage->SetSprite(sprite);
    }
    Show(topImage.Get(), sprite != nullptr);
}

void PlayerStatusUI::RemoveTopImage(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (!topImage) {
        Engine::Debug::LogError("Top Image is not defined");
        return;
    }
    // If A was set and then replaced by B, removing A leaves B on show. The colour below is reset
    // to opaque white in either case.
    if (topImage->sprite() == sprite) {
        topImage->SetSprite(nullptr);
    }
    topImage->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    Show(topImage.Get(), topImage->sprite() != nullptr);
}

void PlayerStatusUI::SetDetailIcon(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (!detailIcon) {
        Engine::Debug::LogError("Detail icon is not defined");
        return;
    }
    detailIcon->SetSprite(sprite);
    Show(detailIcon.Get(), sprite != nullptr);
}

// Decides once, as the hero becomes ready. The name object is destroyed rather than hidden, so a
// later team change cannot bring it back.
void PlayerStatusUI::CheckPlayerName() {
    if (!playerName) {
        return;
    }
    Networking::NetworkCharacter* character = Character();
    PlayerData* player = Player();
    bool keep = showNameWhen == ShowPlayerName::Always;
    // Apart from Always, each rule needs a character controlled elsewhere that has a player
    // record; otherwise the name goes. Never passes through the default case with the same result.
    if (!keep && character != nullptr && !character->IsControlledLocally() && player != nullptr) {
        Networking::NetworkPlayer* localPlayer = Networking::NetworkPlayer::Local();
        auto* local = localPlayer != nullptr ? dynamic_cast<PlayerData*>(localPlayer->Data()) : nullptr;
        switch (showNameWhen) {
        case ShowPlayerName::NotLocal:
            keep = true;
            break;
        case ShowPlayerName::GroupMember: {
            const std::optional<std::string> ticket = player->TicketID();
            // Two absent ids would compare equal, so the id must be present and non-empty first.
            // Otherwise players without a group would count as one group.
            keep = ticket.has_value() && !ticket->empty() && local != nullptr && local->TicketID() == ticket;
            break;
        }
        case ShowPlayerName::Teammate:
            keep = player->TeamID() == Teams::LocalTeam();
            break;
        default:
            break;
        }
    }
    if (!keep) {
        Engine::Object::Destroy(playerName->gameObject());
        playerName = nullptr;
    }
}

} // namespace Vorn::Gameplay
