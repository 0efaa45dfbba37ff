/*
 * Passes named events to the installed sender or, when none is set, to the backend client's event
 * log; with neither a sender nor a manager the event is dropped.
 */
#include "social/signin/LumioAnalytics.h"

#include "online/LumioManager.h"

namespace Vorn::Game::Social {

namespace {

LumioAnalytics::Sender& Installed() {
    // Created on first use, so it exists whichever of SetSender and LogEvent runs first.
    static LumioAnalytics::Sender sender;
    return sender;
}

} // namespace

void LumioAnalytics::SetSender(Sender sender) {
    Installed() = std::move(sender);
}

void LumioAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    if (Installed()) {
        Installed()(name, parameters);
        return;
    }
    Networking::LumioManager* manager = Networking::LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    Lumio::Shared::Queries::LogUserEventRequest request;
    request.name = name;
    request.parameters = parameters;
    manager->Client.Events.Log.Execute(std::move(request), {});
}

} // namespace Vorn::Game::Social
