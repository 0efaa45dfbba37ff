#pragma once
// A speech box of the tutorial's dialog canvas: an optional portrait, a text typed out in real time and a
// "next" button. Texts are queued; the box waits for the player after each and runs its completion
// callbacks once the last one is confirmed. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/sound/SoundClipAction.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Engine::UI {
class Image;
class RectTransform;
} // namespace Engine::UI

namespace Vorn::UI {
class LocalizedText;
class UIButton;
class UIElementBase;
} // namespace Vorn::UI

namespace Vorn::Gameplay::Tutorial {

enum class MonologState : std::int32_t {
    Idle = 0,
    Typing = 1,
    Skipping = 2,
    WaitingForNext = 3,
    WaitingToFinish = 4,
    Finishing = 5
};

class TutorialMonolog : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Tutorial.TutorialMonolog")
public:
    struct IDs {
        static constexpr std::string_view TopRightCorner = "top_right_corner";
        static constexpr std::string_view TopLeftCorner = "top_left_corner";
        static constexpr std::string_view Bottom = "bottom";
    };

    Engine::Ref<UI::UIElementBase> uiElement;
    Engine::Ref<Engine::UI::Image> avatar;
    Engine::Ref<UI::LocalizedText> monolog;
    /// Shown only while the box waits for the player.
    std::vector<Engine::Ref<Engine::UI::RectTransform>> enableOnFinish;
    UI::SoundClipAction onNextSFX;
    std::string Id;
    float typingCharactersPerSecond = 35.0f;

    TutorialMonolog& operator=(const TutorialMonolog& other);

    void Play();
    TutorialMonolog& Stop();
    TutorialMonolog& Clear();
    TutorialMonolog& SetAvatar(std::shared_ptr<Engine::Sprite> sprite);
    TutorialMonolog& UseNextButton(bool show);
    /// Shown as given: callers pass translated texts.
    TutorialMonolog& QueueText(std::string text);
    /// Run once, in the order added, when the player has confirmed the last text.
    TutorialMonolog& AddCallback(Engine::Action<> callback);
    /// The next button's handler; the fight tasks call it when the taught control is pressed.
    void OnNextClicked();

    bool IsPlaying() const { return current_.has_value(); }
    MonologState State() const { return state_; }
    /// The text on screen.
    std::string ShownText() const;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine Speech();
    Engine::Routine Type(std::string text);
    void ShowText(const std::string& text);
    void SetFinishMarkers(bool on);
    void FindNextButton();

    Engine::Ref<UI::UIButton> nextButton_;
    std::deque<std::string> queuedTexts_;
    std::string sb_;
    MonologState state_ = MonologState::Idle;
    std::optional<Engine::Coroutine> current_;
    std::vector<Engine::Action<>> callbacks_;
    bool bound_ = false;
};

} // namespace Vorn::Gameplay::Tutorial
