#pragma once
// Small helpers the HUD's modules share: adding or removing a handler by one flag, showing or hiding an
// element that may be unset, filling a text's one placeholder, and the grouped whole numbers of scores.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "foundation/tools/ToolsInvoke.h"
#include "ui/FormattedNumber.h"
#include "ui/UIElementBase.h"

#include <string>
#include <string_view>

namespace Vorn::Gameplay::Hud {

template <class Event, class Handler>
void ToggleHandler(Event& event, const Handler& handler, bool add) {
    if (add) {
        event.Add(handler);
    } else {
        event.Remove(handler);
    }
}

inline void SetShown(UI::UIElementBase* element, bool shown) {
    if (element == nullptr) {
        return;
    }
    if (shown) {
        element->Show();
    } else {
        element->Hide();
    }
}

/// `pattern` with every "{0}" replaced by `value`.
inline std::string FormatFirst(std::string_view pattern, std::string_view value) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size();) {
        if (pattern.substr(at, 3) == "{0}") {
            text += value;
            at += 3;
        } else {
            text += pattern[at++];
        }
    }
    return text;
}

/// Waits `seconds` of game time, then calls back.
inline Engine::Routine AfterSeconds(float seconds, Engine::Action<> action) {
    co_await Engine::WaitForSeconds(seconds);
    SharedUtility::Tools::SafeInvoke(action);
}

/// Calls back after `seconds` of game time, on a routine of `host` (the call goes with the host). Not a
/// scheduler task: the scheduler draws its task ids from the game's random generator, and on a phone that
/// hosts the match that would change the authority's seeded run.
inline void RunAfter(Engine::Behaviour& host, Engine::Action<> action, float seconds) {
    host.StartCoroutine(AfterSeconds(seconds, std::move(action)));
}

/// Whether the record is the player this phone controls. Bots are never local, and are told so without
/// the networked player lookup, which binds a record to the first player of its id it finds.
template <class Record>
bool IsLocal(Record& record) {
    return !record.IsBot() && record.IsControlledLocally();
}

/// The number rounded to a whole one with the framework's invariant grouping ("N0": 12345 as "12,345"),
/// whatever the language.
inline std::string FormatN0(float value) {
    UI::FormattedNumber number;
    number.format = UI::FormatType::NNN_NNN_NNN;
    return number.PeekResult(value);
}

} // namespace Vorn::Gameplay::Hud
