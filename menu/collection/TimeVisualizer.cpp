/*
 * Turns one instant, UtcTime, into a running label. The setters choose only the direction and that
 * instant, so a label not yet running needs StartTask after them to draw and to register the
 * repeating task under its instance ID. Each repeat comes back through TaskInvoke, which works out
 * the seconds afresh from the server clock instead of counting ticks, so a late tick adds no
 * drift. A count-down that reaches its instant ends through StopTask.
 */
#include "menu/collection/TimeVisualizer.h"

#include "foundation/core/TaskMaster.h"
#include "foundation/tools/ToolsInvoke.h"
#include "online/LumioTime.h"
#include "ui/localization/LocalizationOrder.h"

#include <limits>

namespace Vorn::Game::Menu {

const Engine::EnumTable& DescribeEnum(TimeVisualizer::TimeFlow) {
    static const Engine::EnumTable table{{{"CountUp", 0}, {"CoundDown", 1}}};
    return table;
}

// Copies the look and the direction only: UtcTime, IsStarted and the OnStopped listeners are not
// taken over, so the copy needs its own setter and StartTask calls.
TimeVisualizer& TimeVisualizer::operator=(const TimeVisualizer& other) {
    LocalizedTextMesh::operator=(other);
    updateRate = other.updateRate;
    formattedNumber = other.formattedNumber;
    timeFlow = other.timeFlow;
    return *this;
}

const Engine::FieldTable& TimeVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable(&LocalizedTextMesh::DesignerFields())
                                  .Field("updateRate", &TimeVisualizer::updateRate)
                                  .Field("formattedNumber", &TimeVisualizer::formattedNumber)
                                  .Field("timeFlow", &TimeVisualizer::timeFlow);
    return table;
}

TimeVisualizer& TimeVisualizer::SetTimer(int seconds) {
    timeFlow = TimeFlow::CoundDown;
    // At server time 1,000,000, SetTimer(90) puts the target at 1,090,000.
    UtcTime = static_cast<double>(Networking::LumioTime::ServerUtc()) + static_cast<double>(seconds) * 1000.0;
    return *this;
}

TimeVisualizer& TimeVisualizer::SetTimerUtc(double utc) {
    timeFlow = TimeFlow::CoundDown;
    UtcTime = utc;
    return *this;
}

TimeVisualizer& TimeVisualizer::SetStopwatch() {
    timeFlow = TimeFlow::CountUp;
    UtcTime = static_cast<double>(Networking::LumioTime::ServerUtc());
    return *this;
}

TimeVisualizer& TimeVisualizer::SetStopwatchUtc(double utc) {
    timeFlow = TimeFlow::CountUp;
    UtcTime = utc;
    return *this;
}

TimeVisualizer& TimeVisualizer::StartTask() {
    TaskInvoke();
    SharedUtility::TaskMaster::Inst()->Listeners.AddRepeating(
        this, updateRate, std::numeric_limits<std::int32_t>::max(), 0.0f, GetInstanceID());
    IsStarted = true;
    return *this;
}

void TimeVisualizer::OnDestroy() {
    if (SharedUtility::TaskMaster::HasInstance()) {
        SharedUtility::TaskMaster::Inst()->Listeners.Remove(GetInstanceID());
    }
    IsStarted = false;
}

TimeVisualizer& TimeVisualizer::StopTask() {
    if (SharedUtility::TaskMaster::HasInstance()) {
        SharedUtility::TaskMaster::Inst()->Listeners.Remove(GetInstanceID());
    }
    if (IsStarted) {
        // Cleared before the event, so a listener that calls StopTask again does not raise
        // OnStopped twice.
        IsStarted = false;
        SharedUtility::Tools::SafeInvoke(OnStopped);
    }
    return *this;
}

void TimeVisualizer::TaskInvoke() {
    // Subtracted as doubles, because a float is too coarse for present-day Unix milliseconds. Five
    // seconds before the target, elapsed is -5 and a count-down shows 5.
    const auto elapsed =
        static_cast<float>((static_cast<double>(Networking::LumioTime::ServerUtc()) - UtcTime) / 1000.0);
    float value = elapsed;
    if (timeFlow == TimeFlow::CoundDown) {
        if (elapsed >= 0.0f) {
            StopTask();
        }
        value = -elapsed;
    }
    SetTextValue(UI::LocalizationOrder::FixOrder(formattedNumber.UpdateValue(value)));
}

} // namespace Vorn::Game::Menu
