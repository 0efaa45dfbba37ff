#pragma once
// The per-network consent screen: one ticked row per advert network allowed. Unticking asks for
// confirmation first; only Confirm withdraws the network. The flags are kept under "gdpr_options"
// (every network allowed when the key is missing; allowing all again removes the key).

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "telemetry/ads/GDPROption.h"
#include "ui/UINotification.h"

#include <cstdint>
#include <vector>

namespace Vorn::SDK {

class GDPRConsentOptions final : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.SDK.GDPRConsentOptions")
public:
    static constexpr const char* Key = "gdpr_options";
    static constexpr std::uint64_t Default = static_cast<std::uint64_t>(GDPROption::All);

    /// One row, hidden; cloned once per network.
    Engine::Ref<Engine::UI::Toggle> optionTemplate;
    /// Shown once a network is withdrawn.
    Engine::Ref<UI::UINotification> notification;

    GDPRConsentOptions() = default;
    GDPRConsentOptions& operator=(const GDPRConsentOptions& other);

    static std::uint64_t Options();
    static void SetOptions(std::uint64_t options);

    /// The rows made at start, in the networks' order.
    const std::vector<Engine::Ref<Engine::UI::Toggle>>& Rows() const { return rows_; }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;

private:
    void OnRowChanged(Engine::UI::Toggle* row, GDPROption option, bool isOn);

    std::vector<Engine::Ref<Engine::UI::Toggle>> rows_;
};

} // namespace Vorn::SDK
