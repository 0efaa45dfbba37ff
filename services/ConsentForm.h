#pragma once
// The advertising platform's consent form as the game uses it: an update of the consent information
// (tagged or not as under the age of consent) that ends with a status or an error, the form's
// availability, load-and-show-if-required, and a reset. Callbacks run on the main thread.

#include <functional>
#include <optional>
#include <string>

namespace Services {

/// The platform's consent status; the values are the platform's own.
enum class ConsentStatus : int { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

class ConsentForm {
public:
    /// Null on success, otherwise the platform's error text.
    using Completion = std::function<void(const std::optional<std::string>& error)>;

    virtual ~ConsentForm() = default;

    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Completion done) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    /// Shows the form when the status is Required; `dismissed` runs once the player has left it, or at
    /// once when no form was needed.
    virtual void LoadAndShowConsentFormIfRequired(Completion dismissed) = 0;
    /// Forgets the player's answer: the next update asks again.
    virtual void Reset() = 0;
};

} // namespace Services
