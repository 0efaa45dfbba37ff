#pragma once
// The speech bubble over a hero: an emote's video clip, or a text, shown for a short time in place of the
// status bars. It listens to its character's chat event; the tutorial calls Say and SayText directly.
// Main thread; a clip that arrives after the bubble is gone is dropped.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

#include <string>

namespace Engine {
class FieldTable;
class VideoPlayer;
namespace UI {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace UI
} // namespace Engine

namespace Vorn::Networking {
class NetworkCharacter;
}

namespace Vorn::Gameplay {

class PlayerStatusUI;

class PlayerSayBubbleUI : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.PlayerSayBubbleUI")
public:
    /// Extra time a clip stays after its own length and the show animation (s).
    static constexpr float ClipLinger = 0.2f;

    Engine::Ref<Engine::UI::Image> saySprite;
    Engine::Ref<Engine::VideoPlayer> sayVideo;
    Engine::Ref<Engine::UI::Text> sayText;
    /// How long a text stays (s).
    float duraion = 2.0f;
    float animationDuraion = 0.15f;
    Engine::Vector2 defaultSize{140.0f, 140.0f};
    Engine::Vector2 textSize{200.0f, 140.0f};
    Engine::Ref<PlayerStatusUI> statusUI;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    Engine::Ref<Networking::NetworkCharacter> character;
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    Engine::Tween showTween;
    Engine::Tween hideTween;
    float hideTimestamp = 0.0f;

    PlayerSayBubbleUI() = default;
    PlayerSayBubbleUI& operator=(const PlayerSayBubbleUI& other);

    /// Shows the emote clip registered under the id.
    void Say(const std::string& id);
    /// Shows the text as given, untranslated.
    void SayText(const std::string& text);
    /// Hides and empties the sprite, video and text elements.
    void Clear();
    bool Visible() const;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnChatSaid(std::string id);
    void BecomeVisible();
    Engine::Routine HideRoutine();

    bool hiding_ = false;
};

} // namespace Vorn::Gameplay
