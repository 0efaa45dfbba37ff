#pragma once
// A dropdown of texts, each shown through a translated key when it has one, else as it stands.
// Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "social/widgets/DropdownBaseEntryUI.h"
#include "social/widgets/DropdownBaseUI.h"
#include "ui/localization/LocalizedKey.h"
#include "ui/localization/LocalizedText.h"

#include <string>
#include <vector>

namespace Vorn::Game::Social {

class DropdownStringUI;

class DropdownStringEntryUI : public DropdownBaseEntryUI<std::string> {
    ENGINE_TYPE("Vorn.Game.Social.DropdownStringEntryUI")
public:
    Engine::Ref<UI::LocalizedText> text;
    Engine::Ref<DropdownStringUI> dropdown;

    DropdownStringEntryUI() = default;
    DropdownStringEntryUI& operator=(const DropdownStringEntryUI& other);
    void OnValueChanged() override;
    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
};

class DropdownStringUI : public DropdownBaseUI<std::string, DropdownStringEntryUI> {
    ENGINE_TYPE("Vorn.Game.Social.DropdownStringUI")
public:
    struct LocalizedDropdownValue {
        std::string value;
        UI::LocalizedKey localized;
        static const Engine::FieldTable& DesignerFields();
    };

    Engine::Ref<UI::LocalizedText> selectedValue;
    std::vector<LocalizedDropdownValue> localizedValues;

    DropdownStringUI() = default;
    DropdownStringUI& operator=(const DropdownStringUI& other);
    void OnSelectedChanged() override;
    /// The translation of the value's own key, else the value.
    virtual std::string GetTextValue(const std::string& value) const;
    static const Engine::FieldTable& DesignerFields();
};

/// The translation of the first localized value equal to `value`; false when none holds it.
bool TranslateLocalized(const std::vector<DropdownStringUI::LocalizedDropdownValue>& values,
                        const std::string& value, std::string& text);

} // namespace Vorn::Game::Social
