#pragma once
// The menu's own dropdown: a collapsed view with a button that opens a list element of rows, one per
// option (the designer's default options first, then values given at run time). A row tap selects and
// closes; a tap anywhere else closes. A disabled dropdown toasts its reason instead of opening.
// Rows are clones of a hidden template under the list's content, owned by the dropdown. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/tools/ToolsInvoke.h"
#include "social/widgets/DropdownValues.h"
#include "social/widgets/IDropdownUI.h"
#include "ui/ElementTypes.h"
#include "ui/GestureEvent.h"
#include "ui/UIButton.h"
#include "ui/UIElementBase.h"
#include "ui/UIGestureManager.h"
#include "ui/UIPopup.h"

#include <string>
#include <vector>

namespace Vorn::Game::Social {

template <class TValue, class TDropdown>
class DropdownBaseUI : public Engine::Behaviour, public IDropdownUI<TValue> {
public:
    /// A tap this soon after the list became visible is the tap that opened it.
    static constexpr float CloseTapGuardSeconds = 0.1f;

    /// Hidden at creation and only cloned.
    Engine::Ref<TDropdown> template_;
    Engine::Ref<UI::UIButton> dropdownButton;
    Engine::Ref<UI::UIElementBase> dropdownUIElement;
    std::vector<TValue> defaultOptions;
    /// The live rows, in the order they were made.
    std::vector<Engine::Ref<TDropdown>> Options;
    /// The new selection, after every change.
    Engine::Event<TValue> OnSelectedValueChanged;

    const std::string& DisabledReason() const { return m_DisabledReason; }
    /// A reason closes an open list; clearing it does not reopen it.
    void SetDisabledReason(const std::string& reason) {
        if (reason == m_DisabledReason) {
            return;
        }
        m_DisabledReason = reason;
        if (!m_DisabledReason.empty()) {
            HideDropdown();
        }
    }

    virtual TValue Selected() const { return m_selected; }
    virtual void SetSelected(const TValue& value) {
        if (AreEqual(m_selected, value)) {
            return;
        }
        m_selected = value;
        NotifySelected();
    }

    int SpawnedCount() const {
        return static_cast<int>(Options.size()) - static_cast<int>(defaultOptions.size());
    }

    bool IsDefaultValueSelected() const {
        const TValue selected = Selected();
        for (const TValue& option : defaultOptions) {
            if (AreEqual(option, selected)) {
                return true;
            }
        }
        return false;
    }

    /// Default options, then these; rows whose value left are destroyed, new values are appended. The
    /// selection is left as it is.
    virtual void SetOptions(const std::vector<TValue>& optionValues) {
        std::vector<TValue> wanted = defaultOptions;
        wanted.insert(wanted.end(), optionValues.begin(), optionValues.end());
        for (std::size_t i = Options.size(); i-- > 0;) {
            TDropdown* entry = Options[i].Get();
            bool keep = entry != nullptr && !DropdownValues::IsNone(entry->Value());
            if (keep) {
                keep = false;
                for (const TValue& value : wanted) {
                    if (AreEqual(value, entry->Value())) {
                        keep = true;
                        break;
                    }
                }
            }
            if (!keep) {
                if (entry != nullptr) {
                    Engine::Object::Destroy(entry->gameObject());
                }
                Options.erase(Options.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        for (const TValue& value : wanted) {
            TDropdown* found = nullptr;
            if (DropdownValues::IsNone(value) || FindOption(value, found) || !template_) {
                continue;
            }
            Engine::GameObject* clone =
                Engine::Instantiate(template_->gameObject(), template_->transform()->parent(), false);
            clone->SetName("option_" + std::to_string(Options.size()));
            auto* entry = clone->GetComponent<TDropdown>();
            entry->SetDropdown(this, this);
            entry->SetValue(value);
            clone->SetActive(true);
            Options.emplace_back(entry);
        }
        for (const auto& entry : Options) {
            if (entry) {
                entry->OnOptionsUpdated();
            }
        }
    }

    bool AreEqual(const TValue& a, const TValue& b) const override { return DropdownValues::AreEqual(a, b); }

    void Select(const TValue& value) override {
        SetSelected(value);
        HideDropdown();
    }

    /// The first row holding the value.
    bool FindOption(const TValue& value, TDropdown*& option) const {
        for (const auto& entry : Options) {
            if (entry && AreEqual(entry->Value(), value)) {
                option = entry.Get();
                return true;
            }
        }
        option = nullptr;
        return false;
    }

    virtual void OnSelectedChanged() {}

    virtual void OnTap(UI::GestureEvent /*gesture*/) {
        UI::UIElementBase* list = dropdownUIElement.Get();
        if (list == nullptr || list->State() != UI::ElementState::Visiable) {
            return;
        }
        if (Engine::Time::realtimeSinceStartup() - list->StateTimestamp > CloseTapGuardSeconds) {
            HideDropdown();
        }
    }

    virtual void ShowDropdown() {
        if (m_DisabledReason.empty()) {
            if (dropdownUIElement) {
                dropdownUIElement->Show();
            }
            return;
        }
        if (UI::UIPopup* toast = UI::UIPopup::Toast()) {
            toast->Clear().SetTitleValue(m_DisabledReason).Open();
        }
    }

    virtual void HideDropdown() {
        if (dropdownUIElement) {
            dropdownUIElement->Hide();
        }
    }

    /// After a language change: the collapsed view, then every row.
    virtual void RefreshUI() {
        OnSelectedChanged();
        for (const auto& entry : Options) {
            if (entry) {
                entry->OnValueChanged();
            }
        }
    }

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable()
                                      .Field("template", &DropdownBaseUI::template_)
                                      .Field("dropdownButton", &DropdownBaseUI::dropdownButton)
                                      .Field("dropdownUIElement", &DropdownBaseUI::dropdownUIElement)
                                      .Field("defaultOptions", &DropdownBaseUI::defaultOptions)
                                      .Field("m_DisabledReason", &DropdownBaseUI::m_DisabledReason)
                                      .Field("m_selected", &DropdownBaseUI::m_selected);
        return table;
    }

protected:
    DropdownBaseUI() = default;
    DropdownBaseUI& operator=(const DropdownBaseUI& other) {
        Engine::Behaviour::operator=(other);
        template_ = other.template_;
        dropdownButton = other.dropdownButton;
        dropdownUIElement = other.dropdownUIElement;
        defaultOptions = other.defaultOptions;
        m_DisabledReason = other.m_DisabledReason;
        m_selected = other.m_selected;
        return *this;
    }

    void Awake() override {
        if (template_) {
            template_->gameObject()->SetActive(false);
        }
        if (dropdownButton) {
            dropdownButton->onClickEvent.Add(Engine::Action<>::Bind<&DropdownBaseUI::OpenFromButton>(this));
        }
        // A designer-set selection is shown and told as any other.
        if (!DropdownValues::IsDefault(m_selected)) {
            NotifySelected();
        }
    }

    void Start() override {
        UI::UIGestureManager::OnTap.Add(TapHandler());
        UI::UIGestureManager::OnLongTap.Add(TapHandler());
    }

    void OnDestroy() override {
        UI::UIGestureManager::OnTap.Remove(TapHandler());
        UI::UIGestureManager::OnLongTap.Remove(TapHandler());
        if (dropdownButton) {
            dropdownButton->onClickEvent.Remove(
                Engine::Action<>::Bind<&DropdownBaseUI::OpenFromButton>(this));
        }
    }

    /// OnSelectedChanged, then the event with the stored value.
    void NotifySelected() {
        OnSelectedChanged();
        SharedUtility::Tools::SafeInvoke(OnSelectedValueChanged, m_selected);
    }

    std::string m_DisabledReason;
    TValue m_selected{};

private:
    void OpenFromButton() { ShowDropdown(); }
    Engine::Action<UI::GestureEvent> TapHandler() {
        return Engine::Action<UI::GestureEvent>::template Bind<&DropdownBaseUI::OnTap>(this);
    }
};

} // namespace Vorn::Game::Social
