/*
 * Each frame the client's round trip is turned into whole milliseconds, matched to a row of the
 * settings table and painted on the text, fill and background. Showing and hiding go through the
 * alpha of a canvas group that Awake finds or adds, so the object stays active and Update can
 * bring it back.
 */
#include "presentation/hud/UIPingIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "match/RangeFields.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkTime.h"
#include "ui/localization/LocalizedText.h"

namespace Vorn::Gameplay::Hud {

const Engine::FieldTable& PingDisplaySettings::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("hideUI", &PingDisplaySettings::hideUI)
                                  .Field("pingRange", &PingDisplaySettings::pingRange)
                                  .Field("pingFillValue", &PingDisplaySettings::pingFillValue)
                                  .Field("textColor", &PingDisplaySettings::textColor)
                                  .Field("pingFillColor", &PingDisplaySettings::pingFillColor)
                                  .Field("pingBgColor", &PingDisplaySettings::pingBgColor);
    return table;
}

const Engine::FieldTable& UIPingIndicator::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("pingText", &UIPingIndicator::pingText)
                                  .Field("pingFill", &UIPingIndicator::pingFill)
                                  .Field("pingBg", &UIPingIndicator::pingBg)
                                  .Field("clampPingValue", &UIPingIndicator::clampPingValue)
                                  .Field("settings", &UIPingIndicator::settings);
    return table;
}

UIPingIndicator& UIPingIndicator::operator=(const UIPingIndicator& other) {
    Behaviour::operator=(other);
    pingText = other.pingText;
    pingFill = other.pingFill;
    pingBg = other.pingBg;
    clampPingValue = other.clampPingValue;
    settings = other.settings;
    return *this;
}

void UIPingIndicator::Awake() {
    canvasGroup_ = gameObject()->GetComponent<Engine::UI::CanvasGroup>();
    if (canvasGroup_.Get() == nullptr) {
        canvasGroup_ = gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    }
}

void UIPingIndicator::Show() {
    if (canvasGroup_.Get() != nullptr) {
        canvasGroup_->SetAlpha(1.0f);
    }
}

void UIPingIndicator::Hide() {
    if (canvasGroup_.Get() != nullptr) {
        canvasGroup_->SetAlpha(0.0f);
    }
}

bool UIPingIndicator::IsShown() const {
    // Read from the alpha itself, so there is no separate flag to keep in step with Show and Hide.
    return canvasGroup_.Get() != nullptr && canvasGroup_->alpha() > 0.0f;
}

void UIPingIndicator::Update() {
    if (!Netcode::NetworkClient::active()) {
        Hide();
        return;
    }
    Refresh(static_cast<float>(Netcode::NetworkTime::rtt()));
}

int UIPingIndicator::PingOf(float rtt) const {
    // With the default limits of 10 to 999, 0.0456 s gives 46, 0.004 s is raised to 10 and 1.5 s
    // is cut to 999.
    return clampPingValue.Clamp(Engine::Mathf::RoundToInt(rtt * 1000.0f));
}

void UIPingIndicator::Refresh(float rtt) {
    // An exact comparison is enough, because an unpublished change means the very same number
    // comes in again. The starting value is negative, which no round trip is, so the first call
    // gets through.
    if (rtt == prevRtt_) {
        return;
    }
    // Stored ahead of the early exits, so an edit to the settings takes effect only with the next
    // new round trip.
    prevRtt_ = rtt;
    if (settings.empty()) {
        Hide();
        return;
    }
    const int ping = PingOf(rtt);
    // The last row is the fallback; back() is valid because an empty table has already returned.
    // Where ranges overlap, the earlier row wins, so row order matters.
    const PingDisplaySettings* row = &settings.back();
    for (const PingDisplaySettings& candidate : settings) {
        if (candidate.pingRange.InRange(ping)) {
            row = &candidate;
            break;
        }
    }
    if (row->hideUI) {
        Hide();
        return;
    }
    Show();
    if (pingText.Get() != nullptr) {
        pingText->SetTextValue(std::to_string(ping) + " ms");
        pingText->SetTextColor(row->textColor);
    }
    if (pingFill.Get() != nullptr) {
        pingFill->SetFillAmount(row->pingFillValue);
        pingFill->SetColor(row->pingFillColor);
    }
    if (pingBg.Get() != nullptr) {
        pingBg->SetColor(row->pingBgColor);
    }
}

} // namespace Vorn::Gameplay::Hud
