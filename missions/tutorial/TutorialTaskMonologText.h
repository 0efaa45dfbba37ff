#pragma once
// A tutorial task that shows a monolog in one of the dialog canvas's speech boxes and finishes once the
// player has read it. The fight tasks own such tasks and advance them with the control they teach.
// Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "missions/tutorial/CoroutineTutorialTask.h"
#include "ui/localization/LocalizedKey.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Sprite;
} // namespace Engine

namespace Vorn::Gameplay::Tutorial {

class TutorialMonolog;

class TutorialTaskMonologText : public CoroutineTutorialTask {
    ENGINE_TYPE("Vorn.Gameplay.Tutorial.TutorialTaskMonologText")
public:
    /// The speech box: one of TutorialMonolog::IDs.
    std::string monologId;
    /// Seconds of game time before the monolog; used only above 0.01.
    float delay = 0.0f;
    bool useNextButton = true;
    /// Resource path of the portrait; empty hides it.
    std::string avatar;
    /// Translated as the monolog starts, shown before `TextValues`.
    std::vector<UI::LocalizedKey> texts;
    /// Shown as they stand, after every text of `texts`.
    std::vector<std::string> TextValues;
    std::vector<Engine::Ref<Engine::GameObject>> disableDuringMonolog;

    /// The speech box in use while the task runs; null otherwise.
    TutorialMonolog* Monolog() const { return monolog_.Get(); }

    TutorialTaskMonologText& operator=(const TutorialTaskMonologText& other);
    static const Engine::FieldTable& DesignerFields();

protected:
    Engine::Routine Coroutine() override;

private:
    void SetDisabled(bool disabled);

    Engine::Ref<TutorialMonolog> monolog_;
};

} // namespace Vorn::Gameplay::Tutorial
