#pragma once
// The window-less client's stand-in for looking at the telemetry overlay: each line the overlay shows is
// written to standard error when its text changes, at most once a second per line so the frame-by-frame
// figures do not flood the output.

#include "engine/core/Ref.h"

#include <array>
#include <string>

namespace Vorn::Networking {
class UIDisplayTelemetry;
}

namespace Vorn::Client {

class TelemetryEcho {
public:
    /// After each frame.
    void Sample();

private:
    struct Line {
        std::string text;
        float printedAt = 0.0f;
        bool printed = false;
    };
    Engine::Ref<Networking::UIDisplayTelemetry> view_;
    std::array<Line, 5> lines_{};
};

} // namespace Vorn::Client
