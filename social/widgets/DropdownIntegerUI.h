#pragma once
// A dropdown of integers, each shown through its own format key, the default format, or its digits.
// Selecting 0 always refreshes and notifies, also over 0. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "social/widgets/DropdownBaseEntryUI.h"
#include "social/widgets/DropdownBaseUI.h"
#include "ui/localization/LocalizedKey.h"
#include "ui/localization/LocalizedText.h"

#include <string>
#include <vector>

namespace Vorn::Game::Social {

class DropdownIntegerUI;

class DropdownIntegerEntryUI : public DropdownBaseEntryUI<int> {
    ENGINE_TYPE("Vorn.Game.Social.DropdownIntegerEntryUI")
public:
    Engine::Ref<UI::LocalizedText> text;
    Engine::Ref<DropdownIntegerUI> dropdown;

    DropdownIntegerEntryUI() = default;
    DropdownIntegerEntryUI& operator=(const DropdownIntegerEntryUI& other);
    const int& Value() const override { return m_value; }
    /// A clone of a template holding 0 still shows its text when given 0.
    void SetValue(const int& value) override;
    void OnValueChanged() override;
    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
};

class DropdownIntegerUI : public DropdownBaseUI<int, DropdownIntegerEntryUI> {
    ENGINE_TYPE("Vorn.Game.Social.DropdownIntegerUI")
public:
    struct LocalizedDropdownValue {
        int value = 0;
        UI::LocalizedKey localized;
        static const Engine::FieldTable& DesignerFields();
    };

    Engine::Ref<UI::LocalizedText> selectedValue;
    /// Used with the value as {0} for values without an own key; digits when empty.
    UI::LocalizedKey defaultFormat;
    std::vector<LocalizedDropdownValue> localizedValues;

    DropdownIntegerUI() = default;
    DropdownIntegerUI& operator=(const DropdownIntegerUI& other);
    int Selected() const override { return m_selected; }
    void SetSelected(const int& value) override;
    void OnSelectedChanged() override;
    virtual std::string GetTextValue(int value) const;
    static const Engine::FieldTable& DesignerFields();
};

/// The format with every "{0}" replaced by the argument.
std::string FormatWith(const std::string& format, const std::string& argument);

} // namespace Vorn::Game::Social
