#pragma once
// A label that counts down to a moment or up from one on the backend clock, redrawn by a repeating task of
// the scene's scheduler. A count-down stops itself at its target and tells OnStopped once. Main thread.

#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "foundation/core/ITaskListener.h"
#include "ui/FormattedNumber.h"
#include "ui/localization/LocalizedTextMesh.h"

namespace Vorn::Game::Menu {

class TimeVisualizer : public UI::LocalizedTextMesh, public SharedUtility::ITaskListener {
    ENGINE_TYPE("Vorn.Game.Menu.TimeVisualizer")
public:
    enum class TimeFlow : std::int32_t { CountUp = 0, CoundDown = 1 };

    float updateRate = 1.0f;
    UI::FormattedNumber formattedNumber;
    TimeFlow timeFlow = TimeFlow::CountUp;
    /// Unix milliseconds: the target of a count-down, the start of a count-up.
    double UtcTime = 0;
    bool IsStarted = false;
    Engine::Event<> OnStopped;

    TimeVisualizer() = default;
    TimeVisualizer& operator=(const TimeVisualizer& other);

    TimeVisualizer& SetTimer(int seconds);
    TimeVisualizer& SetTimerUtc(double utc);
    TimeVisualizer& SetStopwatch();
    TimeVisualizer& SetStopwatchUtc(double utc);
    TimeVisualizer& StartTask();
    TimeVisualizer& StopTask();

    void TaskInvoke() override;

    static const Engine::FieldTable& DesignerFields();

protected:
    /// The repeating task holds this visualizer, so it goes with it; a countdown that goes is not over.
    void OnDestroy() override;
};

const Engine::EnumTable& DescribeEnum(TimeVisualizer::TimeFlow);

} // namespace Vorn::Game::Menu
