/*
 * Binds up to three buttons to their handlers in Awake and keeps the choice in isAccepted alone.
 * Clicks on accept or reject change only that flag and what Refresh shows; nothing is stored until
 * OnOk passes the answer to PrivacyConsent and destroys the form's object.
 */
#include "telemetry/ads/PrivacyConsentForm.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "telemetry/ads/PrivacyConsent.h"

namespace Vorn::SDK {

// Click handlers are not copied: they are bound to one particular form, and Awake adds them for
// each.
PrivacyConsentForm& PrivacyConsentForm::operator=(const PrivacyConsentForm& other) {
    Behaviour::operator=(other);
    acceptButton = other.acceptButton;
    rejectButton = other.rejectButton;
    okButton = other.okButton;
    isAccepted = other.isAccepted;
    return *this;
}

const Engine::FieldTable& PrivacyConsentForm::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("acceptButton", &PrivacyConsentForm::acceptButton)
                                  .Field("rejectButton", &PrivacyConsentForm::rejectButton)
                                  .Field("okButton", &PrivacyConsentForm::okButton);
    return table;
}

void PrivacyConsentForm::Awake() {
    if (Engine::UI::Button* button = acceptButton.Get()) {
        button->onClick().Add(Engine::Action<>::Bind<&PrivacyConsentForm::OnAccept>(this));
    }
    if (Engine::UI::Button* button = rejectButton.Get()) {
        button->onClick().Add(Engine::Action<>::Bind<&PrivacyConsentForm::OnReject>(this));
    }
    if (Engine::UI::Button* button = okButton.Get()) {
        button->onClick().Add(Engine::Action<>::Bind<&PrivacyConsentForm::OnOk>(this));
    }
    transform()->SetAsFirstSibling();
    Refresh();
}

void PrivacyConsentForm::Refresh() {
    if (Engine::UI::Button* button = acceptButton.Get()) {
        button->gameObject()->SetActive(!isAccepted);
    }
    if (Engine::UI::Button* button = rejectButton.Get()) {
        button->gameObject()->SetActive(isAccepted);
    }
    // Shown whatever the box says: OK without accepting is the refusal.
    if (Engine::UI::Button* button = okButton.Get()) {
        button->gameObject()->SetActive(true);
    }
}

// Flips the flag just as OnReject does, which works because Refresh shows one of the two at a
// time: from false, accept makes it true and gives way to reject, which turns it back.
void PrivacyConsentForm::OnAccept() {
    isAccepted = !isAccepted;
    Refresh();
}

void PrivacyConsentForm::OnReject() {
    isAccepted = !isAccepted;
    Refresh();
}

void PrivacyConsentForm::OnOk() {
    // Stored before the object is destroyed, so listeners to a changed answer run first.
    PrivacyConsent::SetStatus(isAccepted ? Consent::Obtained : Consent::Rejected);
    Engine::Object::Destroy(gameObject());
}

} // namespace Vorn::SDK
