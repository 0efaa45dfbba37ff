#pragma once
// A consent form for local runs and tests that behaves as the platform's: its region needs consent or not,
// the next update can fail, the form can be unavailable, and the player's answer to a shown form is
// scripted. Every call is journaled in order ("update", "update under-age", "show", "reset"). Callbacks
// run at once, inside the call.

#include "services/ConsentForm.h"

#include <string>
#include <utility>
#include <vector>

namespace Services {

class ScriptedConsentForm final : public ConsentForm {
public:
    /// What the player does with a shown form.
    enum class Answer { Consent, Close, Error };

    /// Whether the player's region asks for consent (true until scripted otherwise).
    void ScriptRegionNeedsConsent(bool needs) { regionNeedsConsent_ = needs; }
    /// The next update ends with this error instead of a status.
    void ScriptNextUpdateError(std::string error) { nextUpdateError_ = std::move(error); }
    /// Whether the platform has a form to show in a region that needs one.
    void ScriptFormAvailable(bool available) { formAvailable_ = available; }
    void ScriptAnswer(Answer answer) { answer_ = answer; }

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Completion done) override;
    ConsentStatus Status() const override { return status_; }
    bool IsConsentFormAvailable() const override { return available_; }
    void LoadAndShowConsentFormIfRequired(Completion dismissed) override;
    void Reset() override;

    const std::vector<std::string>& Journal() const { return journal_; }
    /// How many times a form was put in front of the player.
    int FormsShown() const { return formsShown_; }

private:
    bool regionNeedsConsent_ = true;
    bool formAvailable_ = true;
    std::optional<std::string> nextUpdateError_;
    Answer answer_ = Answer::Consent;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool available_ = false;
    bool answered_ = false;
    int formsShown_ = 0;
    std::vector<std::string> journal_;
};

} // namespace Services
