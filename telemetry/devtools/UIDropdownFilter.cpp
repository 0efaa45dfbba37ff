/*
 * Narrows a dropdown to the options that contain the text typed in an input field, and writes a
 * picked option back into that field. Initialize copies the dropdown's options as the full set and
 * connects the two listeners. Filter always rebuilds the visible list from that copy, so options
 * come back when text is deleted. Whoever replaces the dropdown's options must call Initialize
 * again, or the next filtering brings the old ones back.
 */
#include "telemetry/devtools/UIDropdownFilter.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cctype>

namespace Vorn::Testing {

const Engine::EnumTable& DescribeEnum(StringComparison) {
    static const Engine::EnumTable table{{{"CurrentCulture", 0},
                                          {"CurrentCultureIgnoreCase", 1},
                                          {"InvariantCulture", 2},
                                          {"InvariantCultureIgnoreCase", 3},
                                          {"Ordinal", 4},
                                          {"OrdinalIgnoreCase", 5}}};
    return table;
}

// Takes the full option set along too, although it is not a designer field.
UIDropdownFilter& UIDropdownFilter::operator=(const UIDropdownFilter& other) {
    Behaviour::operator=(other);
    filterOptions = other.filterOptions;
    optionComparison = other.optionComparison;
    inputField = other.inputField;
    dropdown = other.dropdown;
    dropdownOptions = other.dropdownOptions;
    return *this;
}

const Engine::FieldTable& UIDropdownFilter::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("filterOptions", &UIDropdownFilter::filterOptions)
                                  .Field("optionComparison", &UIDropdownFilter::optionComparison)
                                  .Field("inputField", &UIDropdownFilter::inputField)
                                  .Field("dropdown", &UIDropdownFilter::dropdown);
    return table;
}

void UIDropdownFilter::Awake() {
    Initialize();
}

void UIDropdownFilter::OnDestroy() {
    Unbind();
}

// An empty option never matches, while an empty filter matches every other option, since an empty
// text is found at position 0. Only the case rule of the comparison counts: the culture kinds
// behave like the ordinal ones. Ignoring case, "west" matches "EU-West"; lowering works byte by
// byte, so it does not handle multi-byte letters.
bool UIDropdownFilter::Matches(std::string_view option, std::string_view filter,
                               StringComparison comparison) {
    if (option.empty()) {
        return false;
    }
    const bool ignoreCase = comparison == StringComparison::CurrentCultureIgnoreCase ||
                            comparison == StringComparison::InvariantCultureIgnoreCase ||
                            comparison == StringComparison::OrdinalIgnoreCase;
    if (!ignoreCase) {
        return option.find(filter) != std::string_view::npos;
    }
    const auto lower = [](std::string_view text) {
        std::string out(text);
        std::transform(out.begin(), out.end(), out.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return out;
    };
    return lower(option).find(lower(filter)) != std::string::npos;
}

// May be called repeatedly, but the list should hold all its options at that time: called while
// the list is narrowed, it would keep the narrowed options as the full set.
void UIDropdownFilter::Initialize() {
    if (!inputField) {
        inputField = gameObject()->GetComponentInChildren<Engine::UI::InputField>(true);
    }
    if (!dropdown) {
        dropdown = gameObject()->GetComponentInChildren<Engine::UI::Dropdown>(true);
    }
    Engine::UI::Dropdown* list = dropdown.Get();
    Engine::UI::InputField* field = inputField.Get();
    if (list != nullptr) {
        dropdownOptions = list->options();
        // An empty list fails this test even with value 0, so no option is read past the end. The
        // text is set without notifying, so that showing the selection does not filter the list
        // down to it.
        if (field != nullptr && list->value() < static_cast<int>(list->options().size())) {
            field->SetTextWithoutNotify(list->options()[static_cast<std::size_t>(list->value())].text);
        }
    }
    // Outside play mode the field only shows the selection; no listeners are added.
    if (!Engine::Application::isPlaying()) {
        return;
    }
    // Removing first leaves one listener of each kind, however often this runs.
    Unbind();
    if (field != nullptr) {
        field->onValueChanged().Add(
            Engine::Action<const std::string&>::Bind<&UIDropdownFilter::Filter>(this));
    }
    if (list != nullptr) {
        list->onValueChanged().Add(Engine::Action<int>::Bind<&UIDropdownFilter::OnSelected>(this));
    }
}

void UIDropdownFilter::Unbind() {
    if (Engine::UI::InputField* field = inputField.Get()) {
        field->onValueChanged().Remove(
            Engine::Action<const std::string&>::Bind<&UIDropdownFilter::Filter>(this));
    }
    if (Engine::UI::Dropdown* list = dropdown.Get()) {
        list->onValueChanged().Remove(Engine::Action<int>::Bind<&UIDropdownFilter::OnSelected>(this));
    }
}

void UIDropdownFilter::SetValue(std::string_view value, bool addAsOption) {
    Engine::UI::InputField* field = inputField.Get();
    if (field != nullptr) {
        field->SetText(value);
    }
    if (addAsOption) {
        // The new option goes to the front of the full set, with no check for a duplicate. The
        // dropdown does not know it yet, so the filter is run by hand, with the field's text or,
        // without a field, the value itself.
        dropdownOptions.insert(dropdownOptions.begin(),
                               Engine::UI::Dropdown::OptionData{std::string(value), nullptr});
        Filter(field != nullptr ? field->text() : std::string(value));
    }
}

std::string UIDropdownFilter::Value() const {
    const Engine::UI::InputField* field = inputField.Get();
    return field != nullptr ? field->text() : std::string();
}

void UIDropdownFilter::Filter(const std::string& text) {
    Engine::UI::Dropdown* list = dropdown.Get();
    if (list == nullptr) {
        return;
    }
    // With filtering off the empty text lets every non-empty option through.
    const std::string filter = filterOptions ? text : std::string();
    std::vector<Engine::UI::Dropdown::OptionData> visible;
    for (const auto& option : dropdownOptions) {
        if (Matches(option.text, filter, optionComparison)) {
            visible.push_back(option);
        }
    }
    list->ClearOptions();
    list->AddOptions(visible);
}

// The index counts in the visible list, so the text is read from there and not from the full set.
// With "alpha" and "beta" filtered by "be", index 0 is "beta".
void UIDropdownFilter::OnSelected(int index) {
    Engine::UI::Dropdown* list = dropdown.Get();
    Engine::UI::InputField* field = inputField.Get();
    if (list == nullptr || field == nullptr || index < 0 ||
        index >= static_cast<int>(list->options().size())) {
        return;
    }
    field->SetText(list->options()[static_cast<std::size_t>(index)].text);
}

} // namespace Vorn::Testing
