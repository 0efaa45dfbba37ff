/*
 * Runs the menu wheel: buying a spin with gems or adverts, turning the wheel with a finger and
 * landing it on the won slot. The purchase answer, or a pending spin found by Refresh, sets
 * m_TargetSlot; Spin plans the end angles from it, SpinRoutine turns the wheel there, and Reward
 * hands out the item and clears the target. The outcome is therefore fixed before the wheel moves.
 * Update derives speed, blur, slot and arrow from the wheel's actual angle in every phase, while
 * spinning_ decides whether the finger or the routine sets that angle.
 */
#include "progression/wheelspin/WheelspinController.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "foundation/core/GameEvents.h"
#include "foundation/core/SceneCallbacks.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "foundation/tools/Easing.h"
#include "foundation/tools/ToolsInvoke.h"
#include "foundation/tools/ToolsRandom.h"
#include "menu/MenuNavigation.h"
#include "online/LumioManager.h"
#include "online/RewardDescription.h"
#include "progression/store/ThumbnailManager.h"
#include "progression/wheelspin/PendingWheelspin.h"
#include "progression/wheelspin/PlayerWheelspinDrop.h"
#include "progression/wheelspin/ShowObject.h"
#include "progression/wheelspin/WheelspinAngles.h"
#include "progression/wheelspin/WheelspinPurchaseAnswer.h"
#include "ui/localization/LocalizationOrder.h"

#include <cmath>
#include <string>

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::TheoreticalItem;
using Lumio::Shared::Models::Token;
using Lumio::Shared::Models::WheelspinDrop;
using Lumio::Shared::Models::WheelspinResult;
using Networking::LumioManager;

namespace {

float AngleOf(Engine::Vector2 v) {
    return Engine::Mathf::Atan2(v.y, v.x) * Engine::Mathf::Rad2Deg;
}

} // namespace

// Copies the same fields that DesignerFields lists, so a field added to one belongs in the other
// too. Running state such as the target slot, the spin flag and the spawned thumbnail is left as
// it was.
WheelspinController& WheelspinController::operator=(const WheelspinController& other) {
    Behaviour::operator=(other);
    uiElement = other.uiElement;
    innerWheel = other.innerWheel;
    pointerArrow = other.pointerArrow;
    rotationBlurred = other.rotationBlurred;
    spinButton = other.spinButton;
    freeSpinButton = other.freeSpinButton;
    gemsButton = other.gemsButton;
    adButton = other.adButton;
    closeButton = other.closeButton;
    spinAdAmount = other.spinAdAmount;
    timeLeft = other.timeLeft;
    spinParticles = other.spinParticles;
    spinSfx = other.spinSfx;
    slots = other.slots;
    wheelReadyTweens = other.wheelReadyTweens;
    wheelspinThumbnail = other.wheelspinThumbnail;
    touchDragDamping = other.touchDragDamping;
    requiredVelocityForOneRotation = other.requiredVelocityForOneRotation;
    velocitySlowDownPerSecond = other.velocitySlowDownPerSecond;
    minAngularVelocityToSpin = other.minAngularVelocityToSpin;
    maxAngularVelocity = other.maxAngularVelocity;
    blurredBgVelocity = other.blurredBgVelocity;
    defaultInitialVelocity = other.defaultInitialVelocity;
    speedOverTime = other.speedOverTime;
    spinSfxVolumeOverTime = other.spinSfxVolumeOverTime;
    clickSound = other.clickSound;
    return *this;
}

const Engine::FieldTable& WheelspinController::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("uiElement", &WheelspinController::uiElement)
            .Field("innerWheel", &WheelspinController::innerWheel)
            .Field("pointerArrow", &WheelspinController::pointerArrow)
            .Field("rotationBlurred", &WheelspinController::rotationBlurred)
            .Field("spinButton", &WheelspinController::spinButton)
            .Field("freeSpinButton", &WheelspinController::freeSpinButton)
            .Field("gemsButton", &WheelspinController::gemsButton)
            .Field("adButton", &WheelspinController::adButton)
            .Field("closeButton", &WheelspinController::closeButton)
            .Field("spinAdAmount", &WheelspinController::spinAdAmount)
            .Field("timeLeft", &WheelspinController::timeLeft)
            .Field("spinParticles", &WheelspinController::spinParticles)
            .Field("spinSfx", &WheelspinController::spinSfx)
            .Field("slots", &WheelspinController::slots)
            .Field("wheelReadyTweens", &WheelspinController::wheelReadyTweens)
            .Field("wheelspinThumbnail", &WheelspinController::wheelspinThumbnail)
            .Field("touchDragDamping", &WheelspinController::touchDragDamping)
            .Field("requiredVelocityForOneRotation", &WheelspinController::requiredVelocityForOneRotation)
            .Field("velocitySlowDownPerSecond", &WheelspinController::velocitySlowDownPerSecond)
            .Field("minAngularVelocityToSpin", &WheelspinController::minAngularVelocityToSpin)
            .Field("maxAngularVelocity", &WheelspinController::maxAngularVelocity)
            .Field("blurredBgVelocity", &WheelspinController::blurredBgVelocity)
            .Field("defaultInitialVelocity", &WheelspinController::defaultInitialVelocity)
            .Field("speedOverTime", &WheelspinController::speedOverTime)
            .Field("spinSfxVolumeOverTime", &WheelspinController::spinSfxVolumeOverTime)
            .Field("clickSound", &WheelspinController::clickSound);
    return table;
}

const WheelspinDrop* WheelspinController::Drop() {
    return PlayerWheelspinDrop();
}

std::int32_t WheelspinController::WatchedAds() {
    return SharedUtility::SecurePlayerPrefs::GetInt(WatchedAdsKey, 0);
}

void WheelspinController::SetWatchedAds(std::int32_t value) {
    SharedUtility::SecurePlayerPrefs::SetInt(WatchedAdsKey, value);
}

// Reads the angle back from the transform, so it has lost its whole turns: after SetRotation(1110)
// this gives about 30. Code that needs the full travel, such as SpinRoutine, keeps its own
// unwrapped angles. Without a wheel it gives 0.
float WheelspinController::Rotation() const {
    const Engine::Transform* wheel = innerWheel.Get();
    return wheel != nullptr ? WheelspinAngles::Repeat360(wheel->localEulerAngles().z) : 0.0f;
}

void WheelspinController::SetRotation(float angle) {
    if (Engine::Transform* wheel = innerWheel.Get()) {
        wheel->SetLocalEulerAngles({0.0f, 0.0f, angle});
    }
}

void WheelspinController::OnSceneStart() {
    camera_ = Engine::Camera::main();
    if (!camera_) {
        camera_ = Engine::FindObjectOfType<Engine::Camera>(true);
    }
    SlotBounds = WheelspinAngles::SlotBounds(SlotCount, SectionWidth);
    // Both colours share the image's own red, green and blue and differ only in alpha, so Update
    // can fade the blur in by mixing them with velocity01.
    if (const Engine::UI::Image* blur = rotationBlurred.Get()) {
        blurColor0 = blur->color();
        blurColor0.a = 0.0f;
        blurColor1 = blur->color();
        blurColor1.a = 1.0f;
    }
    // The system keeps playing with its own emission off; the particles come from the Emit call in
    // SetSlot, once per slot change.
    if (Engine::ParticleSystem* particles = spinParticles.Get()) {
        particles->emission().enabled = false;
        particles->Play();
    }
    if (UI::UIButton* button = spinButton.Get()) {
        // Spin has two overloads, so a lambda picks the one without an argument, which takes its
        // speed from defaultInitialVelocity.
        button->onClickEvent.Add(Engine::Action<>([this] { Spin(); }));
    }
    // SetTargetSlot skips an unchanged value, so the button needs its first state set here.
    ApplyTargetSlot();
    if (UIPurchaseButton* button = gemsButton.Get()) {
        button->SetCurrency(Lumio::Shared::Models::StoreCurrency::GE);
        button->SetCallback(Engine::Action<>::Bind<&WheelspinController::OnPurchaseWithGems>(this));
    }
    if (UIWatchAdButton* button = adButton.Get()) {
        button->SetCallback(Engine::Action<>::Bind<&WheelspinController::OnAdWatched>(this));
    }
    if (UI::UIButton* button = freeSpinButton.Get()) {
        button->onClickEvent.Add(Engine::Action<>::Bind<&WheelspinController::OnFreeSpinClicked>(this));
    }
    if (UI::UIElementBase* screen = uiElement.Get()) {
        screen->onShowEvents.Add(Engine::Action<>::Bind<&WheelspinController::OnShow>(this));
        screen->onHideEvents.Add(Engine::Action<>::Bind<&WheelspinController::OnHide>(this));
        // A screen that is already visible gave its show event before the handler was added, so
        // the handler is run by hand to start the countdown.
        if (screen->IsVisible()) {
            OnShow();
        }
    }
    // Both start at the wheel's present angle; otherwise the first Update would see a jump and
    // ease the wheel towards a stale target.
    prevRotation = Rotation();
    targetRotation = prevRotation;
    started_ = true;
    if (LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->User.Data.AddListener(
            Engine::Action<>::Bind<&WheelspinController::Refresh>(this),
            Networking::ShouldRaise::IfNonDefaultValue);
    }
}

void WheelspinController::OnSceneDestroy() {
    // The countdown's repeating task does not end with its text.
    if (TimeVisualizer* timer = timeLeft.Get()) {
        timer->StopTask();
    }
    if (LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->User.Data.RemoveListener(
            Engine::Action<>::Bind<&WheelspinController::Refresh>(this));
    }
    if (UI::UIElementBase* screen = uiElement.Get()) {
        screen->onShowEvents.Remove(Engine::Action<>::Bind<&WheelspinController::OnShow>(this));
        screen->onHideEvents.Remove(Engine::Action<>::Bind<&WheelspinController::OnHide>(this));
    }
}

void WheelspinController::SetBuyButtonsShown(bool shown) {
    SetShown(gemsButton.Get(), shown);
    SetShown(adButton.Get(), shown);
    SetShown(freeSpinButton.Get(), shown);
}

void WheelspinController::OnShow() {
    if (TimeVisualizer* timer = timeLeft.Get()) {
        timer->StartTask();
    }
    const WheelspinDrop* drop = Drop();
    // utcValidUntil is in milliseconds, and the drop still counts as valid at that exact moment.
    // Once it has expired, the buy buttons are hidden before the new data is requested, so nothing
    // is bought from the old drop meanwhile.
    if (drop == nullptr || Engine::Time::UtcNowMilliseconds() <= drop->utcValidUntil) {
        return;
    }
    SetBuyButtonsShown(false);
    Engine::Debug::Log("Fetch player info as the wheelspin time expired");
    Lumio::Shared::Queries::CombinedDataParams params;
    params.userData = true;
    LumioManager::Inst()->User.FetchCombinedData(params, {});
}

void WheelspinController::OnHide() {
    if (TimeVisualizer* timer = timeLeft.Get()) {
        timer->StopTask();
    }
}

// The result the next purchase would use up, with its gem and advert prices; empty when there is
// no drop or no spin left in it.
std::optional<WheelspinResult> WheelspinController::CurrentResult() const {
    const WheelspinDrop* drop = Drop();
    if (drop == nullptr || !drop->HasSpinLeft()) {
        return std::nullopt;
    }
    return drop->results[static_cast<std::size_t>(drop->resultIndex)];
}

// Brings the screen in line with the player's data, and may run at any time, even during a spin.
// The steps build on each other: an owed slot is adopted first, SetUp then refills the views,
// slots already won are emptied again, and the buttons are decided last.
void WheelspinController::Refresh() {
    if (Components::SceneCallbacks::IsSceneBeingDestroyed()) {
        return;
    }
    const WheelspinDrop* drop = Drop();
    const bool enabled = drop != nullptr && drop->enabled;
    if (enabled && !thumbnail && wheelspinThumbnail) {
        if (auto* carousel = Engine::FindObjectOfType<ThumbnailManager>(true)) {
            thumbnail = carousel->Spawn(wheelspinThumbnail.Get());
        }
    } else if (!enabled && thumbnail) {
        Engine::Object::Destroy(thumbnail->gameObject());
        thumbnail = nullptr;
    }
    if (drop != nullptr) {
        if (TimeVisualizer* timer = timeLeft.Get()) {
            timer->SetTimerUtc(static_cast<double>(drop->utcValidUntil));
        }
    }
    // A spin bought before the menu was last reloaded is still owed.
    if (drop != nullptr && m_TargetSlot < 0 && !spinning_) {
        if (const auto owed = PendingWheelspin::SlotFor(*drop); owed && *owed < SlotCount) {
            SetTargetSlot(*owed);
        }
    }
    // A target slot restarts the ready animations and its absence plays them backwards, so they
    // follow the state found by the step above.
    for (const auto& ref : wheelReadyTweens) {
        if (Engine::TweenAnimation* tween = ref.Get()) {
            if (m_TargetSlot >= 0) {
                tween->DORestart();
            } else {
                tween->DOPlayBackwards();
            }
        }
    }
    if (drop == nullptr || drop->slots.empty()) {
        SetBuyButtonsShown(false);
        return;
    }
    SetUp(&drop->slots);
    const auto current = CurrentResult();
    if (current) {
        if (UIPurchaseButton* button = gemsButton.Get()) {
            button->SetPrice(static_cast<float>(current->gems));
        }
        if (UI::LocalizedTextMesh* label = spinAdAmount.Get()) {
            label->SetTextValue(UI::LocalizationOrder::FixOrder(std::to_string(WatchedAds()) + "/" +
                                                                std::to_string(current->ads)));
        }
    }
    // The index is clamped to 0..results.size(): a value of -1 empties no slot, and one beyond the
    // end stops at the last result.
    const auto done =
        std::min(static_cast<std::size_t>(std::max(drop->resultIndex, 0)), drop->results.size());
    for (std::size_t i = 0; i < done; ++i) {
        const std::int32_t won = drop->results[i].slot;
        // The current target is passed over although its result may already count as used. Its
        // view must keep the item until Reward, because both the spin button and Spin refuse a
        // target slot that holds nothing.
        if (won != m_TargetSlot && won >= 0 && won < static_cast<std::int32_t>(slots.size())) {
            if (WheelspinSlot* view = slots[static_cast<std::size_t>(won)].Get()) {
                view->SetTarget(std::nullopt);
            }
        }
    }
    // With a won spin still to be played the close button is hidden, and the buy buttons below
    // stay hidden too, so a second spin cannot be bought on top of it.
    SetShown(closeButton.Get(), m_TargetSlot < 0);
    if (current && m_TargetSlot < 0) {
        SetShown(freeSpinButton.Get(), current->gems == 0 || current->ads == 0);
        SetShown(gemsButton.Get(), current->gems > 0);
        SetShown(adButton.Get(), current->ads > 0);
    } else {
        SetBuyButtonsShown(false);
    }
    // SetTargetSlot above may have judged the button while the views were still unfilled, so it is
    // judged again now that SetUp has run.
    ApplyTargetSlot();
}

// A list of the wrong length is refused as a whole, leaving the views with what they showed
// before.
void WheelspinController::SetUp(const std::vector<TheoreticalItem>* items) {
    if (items == nullptr || items->size() != static_cast<std::size_t>(SlotCount)) {
        Engine::Debug::LogError("Invalid items array");
        return;
    }
    for (std::size_t i = 0; i < slots.size() && i < items->size(); ++i) {
        if (WheelspinSlot* view = slots[i].Get()) {
            view->SetTarget((*items)[i]);
        }
    }
}

bool WheelspinController::SlotHoldsItem(int index) const {
    if (index < 0 || index >= static_cast<int>(slots.size())) {
        return false;
    }
    const WheelspinSlot* view = slots[static_cast<std::size_t>(index)].Get();
    return view != nullptr && view->Target.has_value();
}

void WheelspinController::SetTargetSlot(int value) {
    if (value != m_TargetSlot) {
        m_TargetSlot = value;
        ApplyTargetSlot();
    }
}

// Whether the button can be pressed depends on the target slot and also on its view holding an
// item, so this must be called again after either changes.
void WheelspinController::ApplyTargetSlot() {
    if (UI::UIButton* button = spinButton.Get()) {
        button->SetInteractable(m_TargetSlot >= 0 && m_TargetSlot < SlotCount && SlotHoldsItem(m_TargetSlot));
    }
}

void WheelspinController::OnFreeSpinClicked() {
    const auto current = CurrentResult();
    if (!current) {
        return;
    }
    // The spin is free when either price is 0. With gems = 20 and ads = 0 it passes this test and
    // is bought with the advert token; with gems = 0 the gem token is used, whatever the advert
    // price.
    if (current->ads >= 1 && current->gems >= 1) {
        Engine::Debug::LogError("The wheelspin is not FREE");
        return;
    }
    PurchaseSpin(current->gems == 0 ? Token::GE : Token::AD);
    Refresh();
}

void WheelspinController::OnPurchaseWithGems() {
    PurchaseSpin(Token::GE);
}

// Adverts add up in the saved count until they reach the price. With ads = 3 the first two only
// move the label to 1/3 and 2/3, and the third makes the purchase.
void WheelspinController::OnAdWatched() {
    SetWatchedAds(WatchedAds() + 1);
    if (const auto current = CurrentResult(); current && WatchedAds() >= current->ads) {
        // The count goes back to 0 once the advert-paid spin is bought, not before.
        PurchaseSpin(Token::AD);
    }
    Refresh();
}

// Swaps the screen for the processing overlay and sends the request; OnPurchaseWheelspinResponse
// undoes the swap. Without a LumioManager instance it returns before hiding anything.
void WheelspinController::PurchaseSpin(Token token) {
    if (!LumioManager::HasInstanceCheck()) {
        return;
    }
    SetBuyButtonsShown(false);
    if (UI::UIElementBase* screen = uiElement.Get()) {
        screen->Hide();
    }
    if (MenuNavigation* navigation = MenuNavigation::Inst()) {
        navigation->ShowProcessing(12.0f);
    }
    Lumio::Shared::Queries::PurchaseWheelspinRequest request;
    request.token = token;
    // The answer can arrive after the controller is gone, so the callback holds a Ref and tests it
    // instead of using this.
    Engine::Ref<WheelspinController> self = this;
    LumioManager::Inst()->Client.Inventory.PurchaseWheelspin.Execute(
        std::move(request), [self, token](const Lumio::Shared::Queries::PurchaseWheelspinResponse& response) {
            if (WheelspinController* controller = self.Get()) {
                controller->OnPurchaseWheelspinResponse(token, response);
            }
        });
}

void WheelspinController::OnPurchaseWheelspinResponse(
    Token token, const Lumio::Shared::Queries::PurchaseWheelspinResponse& response) {
    if (MenuNavigation* navigation = MenuNavigation::Inst()) {
        if (UI::UIElement* overlay = navigation->processingUI.Get()) {
            overlay->Hide();
        }
    }
    if (UI::UIElementBase* screen = uiElement.Get()) {
        screen->Show();
    }
    const auto answer = WheelspinPurchaseAnswer::Read(response, SlotCount, Drop());
    // The target is set before Apply, so a Refresh that runs from here on already finds the spin
    // owed: it keeps the buy buttons hidden and leaves the won slot filled. A negative value means
    // that no slot was won.
    SetTargetSlot(answer.won);
    // The watched adverts are spent only by the spin they paid for.
    if (answer.won >= 0 && token == Token::AD) {
        SetWatchedAds(0);
    }
    answer.Apply(token, response);
}

void WheelspinController::Spin() {
    Spin(defaultInitialVelocity.Refresh());
}

// Plans a spin whose result is already settled; the velocity gives only direction and length. A
// positive velocity lowers the wheel's angle, which is why plan.speed has the opposite sign.
void WheelspinController::Spin(float velocity) {
    if (spinning_ || m_TargetSlot < 0 || SlotBounds.empty()) {
        return;
    }
    if (!SlotHoldsItem(m_TargetSlot)) {
        Engine::Debug::LogError("Invalid target slot " + std::to_string(m_TargetSlot));
        return;
    }
    // The slots the wheel passes just before the target are those with higher numbers when the
    // angle falls, and lower ones when it rises. The walk goes back over them and ends at the
    // first that holds an item, so the wheel may pause on an empty slot but not on a prize that
    // was not won.
    const int d = velocity >= 0.0f ? 1 : -1;
    std::vector<int> candidates{m_TargetSlot};
    for (int i = 1; i < SlotCount; ++i) {
        // The second addition and remainder keep the index positive: with 8 slots, target 0 and d
        // = -1, the first remainder is -1 and the index becomes 7.
        const int index = ((m_TargetSlot + d * i) % SlotCount + SlotCount) % SlotCount;
        if (SlotHoldsItem(index)) {
            break;
        }
        candidates.push_back(index);
    }
    const int chosen = SharedUtility::Tools::RandomElement(candidates);
    const auto& range = SlotBounds[static_cast<std::size_t>(chosen)];
    const auto& target = SlotBounds[static_cast<std::size_t>(m_TargetSlot)];
    SpinPlan plan;
    plan.speed = -velocity;
    // The stop keeps a tenth of the slot's width away from either edge, so the slot it rests on is
    // plain to see. A slot from 67.5 to 112.5 gives stops from 72 to 108.
    plan.stop = range.min + (range.max - range.min) * Engine::Random::Range(0.1f, 0.9f);
    // A stop inside the won slot is also the end; from an empty neighbour the wheel goes on to the
    // middle of the won slot.
    plan.final = target.InRange(plan.stop) ? plan.stop : (target.min + target.max) / 2.0f;
    // SlotHoldsItem has just confirmed the value. The item is copied because a Refresh during the
    // spin rewrites the views.
    TheoreticalItem win = *slots[static_cast<std::size_t>(m_TargetSlot)]->Target;
    spinning_ = true;
    StartCoroutine(SpinRoutine(plan, std::move(win)));
}

Engine::Routine WheelspinController::SpinRoutine(SpinPlan plan, TheoreticalItem win) {
    if (UI::UIButton* button = closeButton.Get()) {
        button->SetInteractable(false);
    }
    const float speed = Engine::Mathf::Clamp(plan.speed, -maxAngularVelocity, maxAngularVelocity);
    if (Engine::AudioSource* sfx = spinSfx.Get()) {
        sfx->Play();
    }
    const float from = Rotation();
    // Speed sets the number of turns and LandOn shifts the end onto the stop. If one rotation
    // needs 3, a speed of 15 gives five turns, or 1800 degrees, adjusted by at most half a turn.
    const float to =
        WheelspinAngles::LandOn(from + speed / requiredVelocityForOneRotation * 360.0f, plan.stop);
    float final = to;
    if (std::abs(plan.stop - plan.final) > 1.0f) {
        // Less than one turn on, in the spin's direction: the wheel creeps from the empty neighbour it
        // stopped on to the won slot.
        float delta = std::fmod(plan.final - to, 360.0f);
        if (speed >= 0.0f && delta < 0.0f) {
            delta += 360.0f;
        } else if (speed < 0.0f && delta > 0.0f) {
            delta -= 360.0f;
        }
        final = to + delta;
    }
    // The time follows from the speed alone: 15 with a slow-down of 2.5 lasts 6 seconds. LandOn's
    // shift changes the distance but not the duration.
    co_await Rotate(from, to, std::abs(speed / velocitySlowDownPerSecond));
    if (std::abs(final - to) > 0.1f) {
        co_await Engine::WaitForSeconds(0.1f);
        co_await Rotate(to, final, 0.7f);
    }
    if (Engine::AudioSource* sfx = spinSfx.Get()) {
        sfx->Stop();
    }
    // Rotate may end a little short, so the exact angle is set here. targetRotation must match it
    // before spinning_ is cleared, or Update would ease the wheel back to where the finger last
    // held it.
    targetRotation = WheelspinAngles::Repeat360(final);
    SetRotation(targetRotation);
    spinning_ = false;
    Engine::Ref<WheelspinController> self = this;
    // The item travels by value and the controller as a Ref, since the controller may be destroyed
    // during the delay.
    SharedUtility::TaskMaster::AddDelayed(Engine::Action<>([self, win] {
                                              if (WheelspinController* controller = self.Get()) {
                                                  controller->Reward(win);
                                              }
                                          }),
                                          0.3f);
    if (UI::UIButton* button = closeButton.Get()) {
        button->SetInteractable(true);
    }
}

// Sets the angle once a frame until the time is up. The last frame normally falls before the end,
// so the wheel is not guaranteed to reach `to` exactly; the caller sees to that.
Engine::Routine WheelspinController::Rotate(float from, float to, float duration) {
    const float overshoot = to - from >= 0.0f ? 60.0f : -60.0f;
    const float start = Engine::Time::time();
    const float end = start + duration;
    while (Engine::Time::time() <= end) {
        const float now = Engine::Time::time();
        const float t = end > start ? Engine::Mathf::Clamp01((now - start) / (end - start)) : 0.0f;
        if (Engine::AudioSource* sfx = spinSfx.Get()) {
            sfx->SetVolume(spinSfxVolumeOverTime.Evaluate(t));
            sfx->SetPitch(velocity01 < 0.0f ? 0.5f : 0.5f + 0.55f * std::min(velocity01, 1.0f));
        }
        // Only the last 3.5 seconds add a swing past the end: u runs from 0 to 1 there, and b is
        // the part of the Back easing above 1. In the creeping turn of 0.7 seconds u already
        // starts at 0.8.
        const float u = Engine::Mathf::Clamp01((now - (end - 3.5f)) / 3.5f);
        const float b = std::max(SharedUtility::EasingFunctions::Back::Out(u) - 1.0f, 0.0f);
        const float c = speedOverTime.Evaluate(t);
        SetRotation(from + c * (to + b * overshoot - from));
        co_await Engine::NextFrame{};
    }
}

void WheelspinController::Reward(TheoreticalItem item) {
    // The pending spin is cleared before Refresh runs below. With no target and no spin running,
    // Refresh looks for an owed slot and could otherwise arm the same spin again.
    PendingWheelspin::Clear();
    Engine::Ref<WheelspinController> self = this;
    RewardDescription::Create({item})
        .SetSkipSummary(true)
        .SetCallback(Engine::Action<>([self] {
            if (WheelspinController* controller = self.Get()) {
                if (UI::UIElementBase* screen = controller->uiElement.Get()) {
                    screen->Show();
                }
            }
        }))
        .Reward();
    if (m_TargetSlot >= 0 && m_TargetSlot < static_cast<int>(slots.size())) {
        if (WheelspinSlot* view = slots[static_cast<std::size_t>(m_TargetSlot)].Get()) {
            view->SetTarget(std::nullopt);
        }
    }
    if (m_TargetSlot != -1) {
        m_TargetSlot = -1;
        if (UI::UIButton* button = spinButton.Get()) {
            button->SetInteractable(false);
        }
    }
    // With the target back at -1, this run brings back the close button and offers the next
    // result, if there is one.
    Refresh();
}

void WheelspinController::OnPointerDown(Engine::Vector2 position) {
    if (spinning_) {
        return;
    }
    if (const Engine::Camera* camera = camera_.Get(); camera != nullptr && innerWheel) {
        const Engine::Vector3 centre = camera->WorldToScreenPoint(innerWheel->position());
        wheelScreenPosition = {centre.x, centre.y};
    }
    isPointedDown = true;
    currentDragDamping = 0.0f;
    pointerPosition = position;
    dragStartRotation = Rotation();
    // Keeps the angle between finger and wheel so that the wheel does not jump to the finger. A
    // finger at 90 on a wheel at 30 gives 60; moved to 100, it asks for 40.
    zRotationOffset = AngleOf(pointerPosition - wheelScreenPosition) - Rotation();
}

void WheelspinController::OnDrag(Engine::Vector2 position) {
    if (!spinning_) {
        pointerPosition = position;
    }
}

void WheelspinController::OnPointerUp(Engine::Vector2 position) {
    if (spinning_) {
        return;
    }
    isPointedDown = false;
    pointerPosition = position;
    // zRotationDelta is the turn measured by the latest Update, in degrees per frame, so this
    // threshold depends on how fast the wheel followed the finger and not on the finger's own
    // speed.
    if (std::abs(zRotationDelta) > minAngularVelocityToSpin) {
        Spin(zRotationDelta);
    }
}

// Moves the wheel towards the finger when no spin runs, then measures the turn since the last
// frame. velocity01 has to be computed before SetSlot and UpdatePointerArrow, which both use it;
// Rotate reads it for the sound.
void WheelspinController::Update() {
    if (!started_) {
        return;
    }
    float r = Rotation();
    if (isPointedDown && !spinning_) {
        targetRotation = AngleOf(pointerPosition - wheelScreenPosition) - zRotationOffset;
    }
    // The easing has run its full time but the target has moved on by more than a degree, so a new
    // easing starts from the present angle.
    if (currentDragDamping >= touchDragDamping &&
        std::abs(WheelspinAngles::DeltaAngle(targetRotation, r)) > 1.0f) {
        currentDragDamping = 0.0f;
        dragStartRotation = r;
    }
    if (!spinning_ && std::abs(WheelspinAngles::DeltaAngle(r, targetRotation)) > 0.1f) {
        // A damping time near 0 would divide by almost nothing, so the wheel then goes straight to
        // the target.
        const float a = touchDragDamping <= 0.01f
                            ? 1.0f
                            : SharedUtility::EasingFunctions::Back::Out(
                                  Engine::Mathf::Clamp01(currentDragDamping / touchDragDamping));
        // Takes the short way across the full turn: from 350 to a target of 10 the difference is
        // 20 and the aim 370, where a plain mix would turn back through 340 degrees.
        const float aim = dragStartRotation + WheelspinAngles::DeltaAngle(targetRotation, dragStartRotation);
        // The Back easing rises above 1 before it settles, and the unclamped mix lets the wheel
        // swing past the finger accordingly.
        SetRotation(Engine::Mathf::LerpUnclamped(dragStartRotation, aim, a));
        currentDragDamping = currentDragDamping < touchDragDamping
                                 ? currentDragDamping + Engine::Time::deltaTime()
                                 : touchDragDamping;
        r = Rotation();
    }
    // Previous minus present, so a falling angle counts as positive: 40 to 30 gives 10, the sign
    // Spin expects. Crossing zero from 1 to 359 gives 2, not -358.
    zRotationDelta = WheelspinAngles::DeltaAngle(prevRotation, r);
    velocity01 = blurredBgVelocity != 0.0f
                     ? Engine::Mathf::Clamp01(std::abs(zRotationDelta) / blurredBgVelocity)
                     : 0.0f;
    if (Engine::UI::Image* blur = rotationBlurred.Get()) {
        blur->SetColor(blurColor0 + (blurColor1 - blurColor0) * velocity01);
    }
    prevRotation = r;
    SetSlot(WheelspinAngles::SlotAt(r, SlotBounds));
    UpdatePointerArrow(r);
}

// Tilts the arrow as a divider passes: fully when the divider is right under it, fading to nothing
// at the threshold.
void WheelspinController::UpdatePointerArrow(float rotation) {
    if (SlotBounds.empty()) {
        return;
    }
    // The reach grows with the square of the speed, up to three sections more at full velocity01,
    // so at high speed the arrow does not drop back between dividers.
    const float threshold = SplitterHalfWidth + velocity01 * velocity01 * SectionWidth * 3.0f;
    std::vector<float> dividers;
    for (const auto& bounds : SlotBounds) {
        dividers.push_back(bounds.min);
    }
    dividers.push_back(SlotBounds.back().max);
    float e = 0.0f;
    for (const float divider : dividers) {
        if (std::abs(rotation - divider) < threshold) {
            e = 1.0f - Engine::Mathf::Clamp01(std::abs(rotation - divider) / threshold);
            break;
        }
    }
    // Covers 30% of the remaining way per call, which softens jumps: from 0 towards 1 it goes 0.3,
    // 0.51, 0.657.
    splitterRotation01 += (e - splitterRotation01) * 0.3f;
    // Below half a degree per frame the last direction is kept, so the arrow does not flip sides
    // while the wheel comes to rest.
    if (std::abs(zRotationDelta) > 0.5f) {
        splitterDirection = zRotationDelta >= 0.0f ? 1.0f : -1.0f;
    }
    if (Engine::Transform* arrow = pointerArrow.Get()) {
        arrow->SetLocalEulerAngles({0.0f, 0.0f, splitterRotation01 * 60.0f * splitterDirection});
    }
}

void WheelspinController::SetSlot(int value) {
    // Update calls this every frame; only a real change of slot gets past here to raise the event,
    // click, move the glow and emit particles.
    if (value == slot) {
        return;
    }
    slot = value;
    SharedUtility::Tools::SafeInvoke(OnSlotChanged, slot);
    clickSound.PlayWithMultipliedVolume(1.0f,
                                        velocity01 < 0.0f ? 0.9f : 0.9f + 0.2f * std::min(velocity01, 1.0f),
                                        std::nullopt, std::nullopt);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (WheelspinSlot* view = slots[i].Get()) {
            view->glowAlpha = static_cast<int>(i) == slot ? 1.0f : 0.3f;
        }
    }
    if (Engine::ParticleSystem* particles = spinParticles.Get()) {
        particles->Emit(Engine::Random::Range(2, 3));
    }
}

} // namespace Vorn::Game::Menu
