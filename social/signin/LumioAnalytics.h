#pragma once
// The backend's analytics events as the sign-in and account screens send them: a named event with its
// parameters in order, sent as a user event with no reply handler. The analytics subsystem may install
// its own sender; tests install one to read what went. Main thread.

#include "lumio/schema/SessionMessages.h"

#include <functional>
#include <string>

namespace Vorn::Game::Social {

class LumioAnalytics {
public:
    using Parameters = Lumio::Shared::Queries::LogUserEventRequest::Parameters;
    using Sender = std::function<void(const std::string& name, const Parameters& parameters)>;

    LumioAnalytics() = delete;

    /// Through the installed sender, or by default `LumioClient.Events.Log` (nothing without a manager).
    static void LogEvent(const std::string& name, const Parameters& parameters);
    /// Replaces the sender; an empty one restores the default.
    static void SetSender(Sender sender);
};

} // namespace Vorn::Game::Social
