/*
 * Copies the overlay's five text lines to standard error. The overlay is looked up again whenever
 * the reference is empty, and each line keeps its own last text and print time.
 */
#include "apps/vorn-client/TelemetryEcho.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "netplay/UIDisplayTelemetry.h"

#include <cstdio>

namespace Vorn::Client {

namespace {
// In seconds of unscaled time.
constexpr float kMinInterval = 1.0f;
}

void TelemetryEcho::Sample() {
    if (!view_) {
        // The overlay belongs to the arena: a scene switch brings a new one.
        view_ = Engine::FindObjectOfType<Networking::UIDisplayTelemetry>();
        if (!view_) {
            return;
        }
    }
    const float now = Engine::Time::unscaledTime();
    const Engine::Ref<Engine::UI::Text>* texts[] = {&view_->line1, &view_->line2, &view_->line3,
                                                    &view_->line4, &view_->line5};
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Engine::Ref<Engine::UI::Text>& text = *texts[i];
        // A hidden line keeps its stored text, so it is not repeated if it returns unchanged.
        if (!text || !text->gameObject()->activeInHierarchy() || text->text().empty()) {
            continue;
        }
        Line& line = lines_[i];
        // A change that comes too early is not stored: printed at 5.0, changed at 5.3 and 5.7, the
        // line next appears at 6.0 with its latest text.
        if (text->text() == line.text || (line.printed && now - line.printedAt < kMinInterval)) {
            continue;
        }
        line.text = text->text();
        line.printedAt = now;
        line.printed = true;
        std::fprintf(stderr, "vorn-client: telemetry %s\n", line.text.c_str());
    }
}

} // namespace Vorn::Client
