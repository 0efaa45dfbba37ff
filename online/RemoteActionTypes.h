/*
 * Declares the data and entry points of the actions that can be scheduled, each a RemoteAction
 * whose members are filled by name through a static Fields template. A scheduler tests
 * ReadyForExecution and then runs the action, which reaches the type's Invoke override. Types that
 * must wait for a condition override the readiness test as well, and the others keep the base one.
 * Several types hold further RemoteActionPtr values, so one delivered text can describe a whole
 * tree of actions. The EnumNames specialisations at the end supply the text names of the enums
 * used by those members.
 */
#pragma once
// The kinds of remote actions, by their JSON "Type" names: Empty, Repeating, Array, ApplicationQuit,
// OpenUrl, UIPopUp, RewardItemsLocally, FetchRemoteActions, LogFirebaseEvent.

#include "models/EnumNames.h"
#include "models/TheoreticalItem.h"
#include "online/RemoteAction.h"
#include "online/RemoteActionJsonConverter.h"
#include "ui/PopupTypes.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Vorn::Networking {

// Does nothing when run and reports ready at every test, whatever its utc, so the first pass that
// meets it takes it off the schedule.
class EmptyAction : public RemoteAction {
public:
    void Invoke() override {}
    bool ReadyForExecution() override { return true; }

    // Self is deduced, so one list serves const and mutable objects alike. The base call comes
    // first in each action type here; without it the members of RemoteAction would be missing from
    // the visit.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        RemoteAction::Fields(self, visit);
    }
    LUMIO_VISIT_FIELDS
};

// Queues its action now and then `repeatCount` more times, `intervalInMilliseconds` apart.
class RepeatingAction : public RemoteAction {
public:
    // Counts the runs after the first one: 3 means four runs in total, and the default 0 leaves
    // just the immediate one.
    std::int32_t repeatCount = 0;
    std::int64_t intervalInMilliseconds = 0;
    RemoteActionPtr action;

    void Invoke() override;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        RemoteAction::Fields(self, visit);
        // The quoted name is what the visitor gets, so renaming a C++ member leaves the name
        // unchanged, while editing the string changes which name is read.
        visit("repeatCount", self.repeatCount);
        visit("intervalInMilliseconds", self.intervalInMilliseconds);
        visit("action", self.action);
    }
    LUMIO_VISIT_FIELDS

private:
    // Progress of this object, not a setting: it is left out of Fields, so a visit neither shows
    // nor sets it, and a newly made action starts from 0.
    std::int32_t currentCount = 0;
};

// Queues every element, in order, for the next pass.
class ArrayOfActions : public RemoteAction {
public:
    std::vector<RemoteActionPtr> array;

    void Invoke() override;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        RemoteAction::Fields(self, visit);
        visit("array", self.array);
    }
    LUMIO_VISIT_FIELDS
};

// Has no members of its own, so Fields passes on just those of RemoteAction. It keeps the base
// readiness test and waits for nothing more.
class ApplicationQuitAction : public RemoteAction {
public:
    void Invoke() override;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        RemoteAction::Fields(self, visit);
    }
    LUMIO_VISIT_FIELDS
};

// Opens only https:// addresses; anything else is logged and skipped.
class OpenUrlAction : public RemoteAction {
public:
    std::string url;

    void Invoke() override;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        RemoteAction::Fields(self, visit);
        visit("url", self.url);
    }
    LUMIO_VISIT_FIELDS
};

// A new enumerator also needs a row in EnumNames<ContentType> below, since that table is written
// by hand.
enum class ContentType : std::int32_t { Text = 0, NetworkImage = 1 };

// One block of a popup's content, where type tells which kind of content value holds. It is plain
// data and no RemoteAction, so its Fields has no base call.
struct PopUpContent {
    ContentType type = ContentType::Text;
    std::string value;

    PopUpContent() = default;
    PopUpContent(ContentType contentType, std::string contentValue)
        : type(contentType), value(std::move(contentValue)) {}

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("type", self.type);
        visit("value", self.value);
    }
    LUMIO_VISIT_FIELDS
};

struct PopUpButton {
    UI::ButtonStyle style = UI::ButtonStyle::Default;
    std::string text;
    // A button whose JSON leaves it out closes its popup.
    bool closesPopUp = true;
    RemoteActionPtr action;

    // Declared explicitly because the constructor below would otherwise suppress the implicit
    // default one.
    PopUpButton() = default;
    PopUpButton(UI::ButtonStyle buttonStyle, std::string buttonText, RemoteActionPtr buttonAction,
                bool closes = true)
        : style(buttonStyle), text(std::move(buttonText)), closesPopUp(closes),
          action(std::move(buttonAction)) {}

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("style", self.style);
        visit("text", self.text);
        visit("closesPopUp", self.closesPopUp);
        visit("action", self.action);
    }
    LUMIO_VISIT_FIELDS
};

// Builds a popup on the registered window of its type; waits while that window is open.
class UIPopUpAction : public RemoteAction {
public:
    UI::PopUpType popUpType = UI::PopUpType::Main;
    std::string titleText;
    float closeTimer = 0.0f;
    // An action, unlike the entries of buttons: it has no style, text or closesPopUp of its own.
    RemoteActionPtr closeButton;
    std::vector<PopUpContent> content;
    std::vector<PopUpButton> buttons;

    void Invoke() override;
    bool ReadyForExecution() override;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        RemoteAction::Fields(self, visit);
        visit("popUpType", self.popUpType);
        visit("titleText", self.titleText);
        visit("closeTimer", self.closeTimer);
        visit("closeButton", self.closeButton);
        visit("content", self.content);
        visit("buttons", self.buttons);
    }
    LUMIO_VISIT_FIELDS
};

// Hands the items to the reward presentation once the menu is up.
class RewardItemsLocallyAction : public RemoteAction {
public:
    std::vector<Lumio::Shared::Models::TheoreticalItem> items;
    std::string chestId;
    // Starts true, whereas RewardDescription::skipSummary starts false, so the two defaults are
    // not interchangeable.
    bool skipSummary = true;

    void Invoke() override;
    bool ReadyForExecution() override;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        RemoteAction::Fields(self, visit);
        visit("items", self.items);
        visit("chestId", self.chestId);
        visit("skipSummary", self.skipSummary);
    }
    LUMIO_VISIT_FIELDS
};

// Asks the backend for the remote settings again, once the menu is up.
class FetchRemoteActionsAction : public RemoteAction {
public:
    void Invoke() override;
    bool ReadyForExecution() override;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        RemoteAction::Fields(self, visit);
    }
    LUMIO_VISIT_FIELDS
};

// The analytics service comes from RemoteActionsManager::Analytics, which gives null until one is
// installed.
class LogFirebaseEventAction : public RemoteAction {
public:
    std::string eventName;

    void Invoke() override;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        RemoteAction::Fields(self, visit);
        visit("eventName", self.eventName);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Networking

// Specialisations have to be declared before anything instantiates EnumNames for the same enum,
// and in a namespace that encloses the primary template, hence their place outside
// Vorn::Networking.
template <>
struct Lumio::Utility::EnumNames<Vorn::UI::PopUpType> {
    using E = Vorn::UI::PopUpType;
    static std::span<const EnumName<E>> Entries() {
        // Static storage keeps the array alive after the return; the span is just a view, and a
        // plain local array would leave it dangling.
        static constexpr EnumName<E> entries[] = {{E::Window, "Window"},
                                                  {E::Main, "Main"},
                                                  {E::Toast, "Toast"},
                                                  {E::Notification, "Notification"},
                                                  {E::Dark, "Dark"}};
        return entries;
    }
};

template <>
struct Lumio::Utility::EnumNames<Vorn::UI::ButtonStyle> {
    using E = Vorn::UI::ButtonStyle;
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {
            {E::Default, "Default"}, {E::Yellow, "Yellow"}, {E::Green, "Green"}, {E::Red, "Red"}};
        return entries;
    }
};

template <>
struct Lumio::Utility::EnumNames<Vorn::Networking::ContentType> {
    using E = Vorn::Networking::ContentType;
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {{E::Text, "Text"}, {E::NetworkImage, "NetworkImage"}};
        return entries;
    }
};
