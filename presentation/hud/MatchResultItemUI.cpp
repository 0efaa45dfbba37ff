/*
 * Shows one reward as an icon and an animated amount. The amount is stored first and played
 * through a single reusable tween, which writes the text on each step; the tween starts again when
 * the item is enabled or receives a new amount while active. The icon arrives separately, through
 * the sprite listener interface.
 */
#include "presentation/hud/MatchResultItemUI.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ui/localization/LocalizedText.h"

namespace Vorn::Gameplay::Hud {

const Engine::FieldTable& MatchResultItemUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("image", &MatchResultItemUI::image)
                                  .Field("text", &MatchResultItemUI::text)
                                  .Field("usePlusSign", &MatchResultItemUI::usePlusSign);
    return table;
}

// countTween_ is not copied, as its callback captures the item that made it.
MatchResultItemUI& MatchResultItemUI::operator=(const MatchResultItemUI& other) {
    Engine::Behaviour::operator=(other);
    image = other.image;
    text = other.text;
    usePlusSign = other.usePlusSign;
    count = other.count;
    return *this;
}

// Auto-kill is off so that the finished tween can be restarted, and auto-play is off so that
// nothing counts before PlayCountTween sets the end value.
void MatchResultItemUI::Awake() {
    countTween_ =
        Engine::Tweens::Float(0.0f, static_cast<float>(count), CountDuration,
                              Engine::Action<float>([this](float value) { SetCountTextValue(value); }))
            .SetAutoKill(false)
            .SetAutoPlay(false)
            .SetTarget(this);
}

void MatchResultItemUI::OnEnable() {
    if (gameObject()->activeInHierarchy()) {
        PlayCountTween();
    }
}

// The tween's callback holds a raw this, so it must not outlive the item.
void MatchResultItemUI::OnDestroy() {
    countTween_.Kill();
}

MatchResultItemUI& MatchResultItemUI::SetCount(int value) {
    count = value;
    // While the item is inactive the amount is only stored; OnEnable plays it later.
    if (gameObject()->activeInHierarchy()) {
        PlayCountTween();
    }
    return *this;
}

MatchResultItemUI& MatchResultItemUI::SetSpriteId(const std::string& spriteId) {
    ISpriteProvider::Get().SetSprite(*this, spriteId, LoadingSprite);
    return *this;
}

void MatchResultItemUI::PlayCountTween() {
    // Covers calls made before Awake has created the tween or after OnDestroy has killed it.
    if (!countTween_.IsActive()) {
        return;
    }
    countTween_.ChangeEndValue(static_cast<float>(count));
    countTween_.Restart();
}

void MatchResultItemUI::SetCountTextValue(float value) {
    std::string shown;
    // The sign is chosen before rounding: with the plus sign on, 0.4 shows "+0" and 2.5 shows
    // "+2", while -3 keeps its own minus.
    if (value > 0.0f && usePlusSign) {
        shown = "+";
    }
    shown += std::to_string(static_cast<int>(Engine::Mathf::Round(value)));
    if (Vorn::UI::LocalizedText* target = text.Get()) {
        target->SetTextValue(shown);
    }
}

void MatchResultItemUI::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::UI::Image* target = image.Get()) {
        target->SetSprite(std::move(sprite));
    }
}

} // namespace Vorn::Gameplay::Hud
