/*
 * Moves a consent status through update, show and reset as the script directs. An update works out
 * from the region, the age tag and any earlier answer whether a form is required; a show acts only
 * on that Required status, so an update has to come first. A given consent is remembered across
 * later updates until Reset forgets it.
 */
#include "services/ScriptedConsentForm.h"

namespace Services {

void ScriptedConsentForm::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                                   Completion done) {
    journal_.push_back(parameters.tagForUnderAgeOfConsent ? "update under-age" : "update");
    if (nextUpdateError_) {
        // Moving from an optional leaves it engaged, so the reset is what limits the failure to
        // one update. It comes before the callback, which may already script the next error.
        // Status and availability keep their earlier values.
        std::optional<std::string> error = std::move(nextUpdateError_);
        nextUpdateError_.reset();
        if (done) {
            done(error);
        }
        return;
    }
    // A child is never shown the form: the platform serves it without asking.
    const bool asks = regionNeedsConsent_ && !parameters.tagForUnderAgeOfConsent;
    if (!asks) {
        status_ = ConsentStatus::NotRequired;
        available_ = false;
    } else {
        status_ = answered_ ? ConsentStatus::Obtained : ConsentStatus::Required;
        available_ = formAvailable_;
    }
    if (done) {
        done(std::nullopt);
    }
}

void ScriptedConsentForm::LoadAndShowConsentFormIfRequired(Completion dismissed) {
    journal_.push_back("show");
    std::optional<std::string> error;
    // With any other status, Unknown included, nothing is shown and no error is reported.
    // Answer::Close falls through both branches below, so the status stays Required and a later
    // show asks again.
    if (status_ == ConsentStatus::Required) {
        if (!available_) {
            error = "No consent form is available";
        } else {
            ++formsShown_;
            if (answer_ == Answer::Consent) {
                answered_ = true;
                status_ = ConsentStatus::Obtained;
            } else if (answer_ == Answer::Error) {
                error = "The consent form could not be shown";
            }
        }
    }
    if (dismissed) {
        dismissed(error);
    }
}

void ScriptedConsentForm::Reset() {
    journal_.push_back("reset");
    answered_ = false;
    available_ = false;
    status_ = ConsentStatus::Unknown;
}

} // namespace Services
