#pragma once
// The game's own consent form: accept and reject work as one check box, OK closes the form and stores the
// answer: Obtained when accepted, Rejected otherwise, so a player can always refuse.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Vorn::SDK {

class PrivacyConsentForm final : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.SDK.PrivacyConsentForm")
public:
    Engine::Ref<Engine::UI::Button> acceptButton;
    Engine::Ref<Engine::UI::Button> rejectButton;
    Engine::Ref<Engine::UI::Button> okButton;
    bool isAccepted = false;

    PrivacyConsentForm() = default;
    PrivacyConsentForm& operator=(const PrivacyConsentForm& other);

    /// Accept shows while not accepted, reject while accepted; OK shows in both states.
    void Refresh();
    void OnAccept();
    void OnReject();
    void OnOk();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
};

} // namespace Vorn::SDK
