/*
 * Draws the streak from the user data and redraws it as that data changes. Start subscribes
 * OnData, which passes the current model to OnUserDataUpdated; there the count picks one of
 * animationSettings through SettingIndex, ApplyTo puts it on the animator, and a broken streak
 * then swaps the flame for the picture. Update works apart from this, mirroring the flame when the
 * animator's loop number changes. OnDestroy must undo the subscription, because the listener is
 * bound to this object.
 */
#include "menu/collection/WinStreakVisualizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"

#include <algorithm>
#include <string>

namespace Vorn::Game::Menu {

namespace {
using Lumio::Shared::Models::StreakInfo;
using Lumio::Shared::Models::UserDataModel;
using Networking::LumioManager;
} // namespace

const Engine::FieldTable& WinStreakVisualizer::AnimationSettings::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("speed", &AnimationSettings::speed)
                                  .Field("color", &AnimationSettings::color)
                                  .Field("hueShift", &AnimationSettings::hueShift);
    return table;
}

void WinStreakVisualizer::AnimationSettings::ApplyTo(UI::UISpriteAnimator& animator) const {
    animator.Speed = speed;
    if (Engine::UI::Image* image = animator.Image()) {
        image->SetColor(color);
        image->SetMaterial(material);
    }
    // The hue is written into the material itself, so where settings share one material, the last
    // one applied decides its hue.
    if (material && material->HasProperty(HueShiftProperty)) {
        material->SetColor(HueShiftProperty, hueShift);
    }
    if (speed > 0.0f) {
        animator.Play();
    } else {
        animator.Stop();
    }
}

// The settings are copied with their material pointers, so both objects then use the same
// materials. listening_ is left alone, since a subscription belongs to the object that made it.
WinStreakVisualizer& WinStreakVisualizer::operator=(const WinStreakVisualizer& other) {
    Engine::Behaviour::operator=(other);
    countText = other.countText;
    uiSpriteAnimator = other.uiSpriteAnimator;
    streakBroken = other.streakBroken;
    animationSettings = other.animationSettings;
    animationLoop = other.animationLoop;
    return *this;
}

const Engine::FieldTable& WinStreakVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("countText", &WinStreakVisualizer::countText)
                                  .Field("uiSpriteAnimator", &WinStreakVisualizer::uiSpriteAnimator)
                                  .Field("streakBroken", &WinStreakVisualizer::streakBroken)
                                  .Field("animationSettings", &WinStreakVisualizer::animationSettings)
                                  .Field("animationLoop", &WinStreakVisualizer::animationLoop);
    return table;
}

int WinStreakVisualizer::SettingIndex(std::int32_t count,
                                      const std::vector<Lumio::Shared::Models::WinStreakSettings>& bands,
                                      std::size_t settings) {
    // Where bands overlap, the first in the list wins.
    const auto band =
        std::find_if(bands.begin(), bands.end(), [count](const auto& b) { return b.streak.InRange(count); });
    if (band == bands.end() || band->rewards.empty()) {
        return 0;
    }
    // With four settings, a count in the second band gives index 2; with only two settings it is
    // capped to 1.
    const int index = static_cast<int>(band - bands.begin()) + 1;
    return std::min(index, static_cast<int>(settings) - 1);
}

void WinStreakVisualizer::Start() {
    if (LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->User.Data.AddListener(
            Engine::Action<>::Bind<&WinStreakVisualizer::OnData>(this), Networking::ShouldRaise::True);
        // Remembered so that OnDestroy removes only a listener that was really added.
        listening_ = true;
    }
}

void WinStreakVisualizer::OnDestroy() {
    if (listening_ && LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->User.Data.RemoveListener(
            Engine::Action<>::Bind<&WinStreakVisualizer::OnData>(this));
    }
}

void WinStreakVisualizer::OnData() {
    // Without the manager the model is null, which is drawn as a count of 0 and an unbroken
    // streak.
    OnUserDataUpdated(LumioManager::HasInstance() ? LumioManager::Inst()->User.Data.Value.get() : nullptr);
}

void WinStreakVisualizer::OnUserDataUpdated(const UserDataModel* userData) {
    const std::int32_t count = userData ? userData->stats.winStreak.value : 0;
    const bool broken = userData != nullptr && userData->stats.winStreak.status == StreakInfo::Status::Broken;
    if (UI::LocalizedText* text = countText.Get()) {
        text->SetTextValue(std::to_string(count));
    }
    UI::UISpriteAnimator* animator = uiSpriteAnimator.Get();
    // An empty settings list has nothing to apply: the index would be -1.
    if (animator != nullptr && !animationSettings.empty()) {
        const auto& bands = Networking::Title::Settings::WinStreak().Value;
        animationSettings[static_cast<std::size_t>(SettingIndex(count, bands, animationSettings.size()))]
            .ApplyTo(*animator);
    }
    if (animator != nullptr) {
        // ApplyTo may just have started the animation, so a broken streak has to stop it after
        // that step, not before.
        if (broken) {
            animator->Stop();
        }
        animator->gameObject()->SetActive(!broken);
    }
    if (Engine::UI::Image* picture = streakBroken.Get()) {
        picture->gameObject()->SetActive(broken);
    }
}

void WinStreakVisualizer::Update() {
    UI::UISpriteAnimator* animator = uiSpriteAnimator.Get();
    if (animator == nullptr || animator->CurrentLoop() == animationLoop) {
        return;
    }
    // Several loops finished between two updates give one flip, as only a change of the number is
    // seen.
    animationLoop = animator->CurrentLoop();
    Engine::Transform* t = animator->transform();
    Engine::Vector3 scale = t->localScale();
    // Negating keeps the size: 1.5 becomes -1.5, then 1.5 again.
    scale.x = -scale.x;
    t->SetLocalScale(scale);
}

} // namespace Vorn::Game::Menu
