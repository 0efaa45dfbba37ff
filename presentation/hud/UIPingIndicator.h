#pragma once
// The round trip to the match authority as "N ms", with a fill bar and colours from the first row of the
// table whose range holds the ping (the last row when none does), or hidden where the row says so or
// without an active client. It redraws only when the networking layer publishes a new round trip.
// Client only. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "models/MinMaxInt.h"

#include <string>
#include <vector>

namespace Engine::UI {
class CanvasGroup;
class Image;
} // namespace Engine::UI

namespace Vorn::UI {
class LocalizedText;
}

namespace Vorn::Gameplay::Hud {

struct PingDisplaySettings {
    bool hideUI = false;
    Lumio::Shared::Models::MinMaxInt pingRange;
    float pingFillValue = 0.0f;
    Engine::Color textColor = Engine::Color::white;
    Engine::Color pingFillColor = Engine::Color::white;
    Engine::Color pingBgColor = Engine::Color::white;

    static const Engine::FieldTable& DesignerFields();
};

class UIPingIndicator : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Hud.UIPingIndicator")
public:
    Engine::Ref<UI::LocalizedText> pingText;
    Engine::Ref<Engine::UI::Image> pingFill;
    Engine::Ref<Engine::UI::Image> pingBg;
    Lumio::Shared::Models::MinMaxInt clampPingValue{10, 999};
    std::vector<PingDisplaySettings> settings;

    UIPingIndicator() = default;
    UIPingIndicator& operator=(const UIPingIndicator& other);

    void Show();
    void Hide();
    bool IsShown() const;
    /// The refresh with a round trip in seconds (Update passes the client's).
    void Refresh(float rtt);
    /// The shown number of a round trip in seconds.
    int PingOf(float rtt) const;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;

private:
    float prevRtt_ = -998.0f;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup_;
};

} // namespace Vorn::Gameplay::Hud
