#pragma once
// A drop-down list with a text field: the field holds the typed or chosen value, and its text filters the
// visible options out of the full list. Choosing an option copies its text into the field.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Testing {

/// How an option's text is matched against the filter, as text comparisons name it.
enum class StringComparison : std::uint8_t {
    CurrentCulture = 0,
    CurrentCultureIgnoreCase = 1,
    InvariantCulture = 2,
    InvariantCultureIgnoreCase = 3,
    Ordinal = 4,
    OrdinalIgnoreCase = 5,
};
const Engine::EnumTable& DescribeEnum(StringComparison);

class UIDropdownFilter : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Testing.UIDropdownFilter")
public:
    bool filterOptions = false;
    StringComparison optionComparison = StringComparison::CurrentCultureIgnoreCase;
    Engine::Ref<Engine::UI::InputField> inputField;
    Engine::Ref<Engine::UI::Dropdown> dropdown;
    /// The full option list; the drop-down shows the filtered part of it.
    std::vector<Engine::UI::Dropdown::OptionData> dropdownOptions;

    UIDropdownFilter() = default;
    UIDropdownFilter& operator=(const UIDropdownFilter& other);

    /// Finds missing parts, keeps the drop-down's options as the full list, copies the selected option into
    /// the field and binds the field and the drop-down (never twice). Also run at wake.
    void Initialize();
    /// The field takes value; with addAsOption it also becomes the first option, and the list is filtered
    /// again with the field's text.
    void SetValue(std::string_view value, bool addAsOption);
    /// The field's text, or empty without a field.
    std::string Value() const;

    /// Whether an option's text passes the filter text under the comparison (empty texts never do).
    static bool Matches(std::string_view option, std::string_view filter, StringComparison comparison);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Filter(const std::string& text);
    void OnSelected(int index);
    void Unbind();
};

} // namespace Vorn::Testing
