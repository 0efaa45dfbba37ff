/*
 * Moves the orchestrator through its states and parses the comma lists of its settings. Both
 * public state calls look at the current state first and then go through Enter, which stores the
 * new state and tells the listener; a call that doesn't apply therefore reports nothing. SplitList
 * keeps no state of its own.
 */
#include "services/StandInOrchestrator.h"

#include <utility>

namespace Services {

std::string_view ToString(OrchestratedState state) {
    switch (state) {
    case OrchestratedState::Scheduled:
        return "Scheduled";
    case OrchestratedState::Ready:
        return "Ready";
    case OrchestratedState::Allocated:
        return "Allocated";
    case OrchestratedState::Shutdown:
        return "Shutdown";
    }
    return "Unknown";
}

std::vector<std::string> OrchestrationAssignment::SplitList(std::string_view text) {
    std::vector<std::string> entries;
    while (!text.empty()) {
        const auto comma = text.find(',');
        // Without a comma left, npos makes substr take the whole rest, and the next line empties
        // text so that the loop ends.
        std::string_view entry = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        const auto first = entry.find_first_not_of(" \t");
        if (first == std::string_view::npos) {
            continue;
        }
        entry = entry.substr(first, entry.find_last_not_of(" \t") - first + 1);
        entries.emplace_back(entry);
    }
    return entries;
}

StandInOrchestrator::StandInOrchestrator(OrchestrationAssignment assignment)
    : assignment_(std::move(assignment)) {}

void StandInOrchestrator::MarkReady() {
    if (state_ != OrchestratedState::Scheduled) {
        return;
    }
    Enter(OrchestratedState::Ready);
    if (!assignment_.mode.empty() || !assignment_.scene.empty()) {
        Enter(OrchestratedState::Allocated);
    }
}

void StandInOrchestrator::RequestShutdown() {
    if (state_ != OrchestratedState::Shutdown) {
        Enter(OrchestratedState::Shutdown);
    }
}

void StandInOrchestrator::Enter(OrchestratedState state) {
    // Stored before the call, so a listener that asks State() already sees the new value.
    state_ = state;
    if (listener_) {
        listener_(state);
    }
}

} // namespace Services
