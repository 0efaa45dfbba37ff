#pragma once
// One row of a dropdown's list: shows a value, selects it when clicked, and takes the tint of its place
// among its parent's children. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "social/widgets/DropdownValues.h"
#include "social/widgets/IDropdownUI.h"
#include "ui/UIButton.h"

namespace Vorn::Game::Social {

template <class TValue>
class DropdownBaseEntryUI : public Engine::Behaviour {
public:
    Engine::Ref<UI::UIButton> button;
    Engine::Ref<Engine::UI::Image> image;
    Engine::Color oddColor = Engine::Color::white;
    Engine::Color evenColor = Engine::Color::white;

    virtual const TValue& Value() const { return m_value; }
    /// Refreshes the row only when the owning dropdown finds the value different.
    virtual void SetValue(const TValue& value) {
        if (Equal(m_value, value)) {
            return;
        }
        m_value = value;
        OnValueChanged();
    }

    /// The dropdown that owns the row; null once that dropdown is gone.
    IDropdownUI<TValue>* Dropdown() const { return owner_ ? dropdown_ : nullptr; }
    void SetDropdown(IDropdownUI<TValue>* dropdown, Engine::Component* owner) {
        dropdown_ = dropdown;
        owner_ = owner;
    }
    void Init(IDropdownUI<TValue>* dropdown, Engine::Component* owner) { SetDropdown(dropdown, owner); }

    virtual void OnValueChanged() {}
    virtual void OnClick() {
        if (IDropdownUI<TValue>* dropdown = Dropdown()) {
            dropdown->Select(Value());
        }
    }
    /// Odd and even count every child of the parent, the hidden template included.
    virtual void OnOptionsUpdated() {
        if (!image) {
            return;
        }
        image->SetColor(transform()->GetSiblingIndex() % 2 == 1 ? oddColor : evenColor);
    }

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable()
                                      .Field("button", &DropdownBaseEntryUI::button)
                                      .Field("image", &DropdownBaseEntryUI::image)
                                      .Field("oddColor", &DropdownBaseEntryUI::oddColor)
                                      .Field("evenColor", &DropdownBaseEntryUI::evenColor)
                                      .Field("m_value", &DropdownBaseEntryUI::m_value);
        return table;
    }

protected:
    DropdownBaseEntryUI() = default;
    DropdownBaseEntryUI& operator=(const DropdownBaseEntryUI& other) {
        Engine::Behaviour::operator=(other);
        button = other.button;
        image = other.image;
        oddColor = other.oddColor;
        evenColor = other.evenColor;
        m_value = other.m_value;
        return *this;
    }

    void Awake() override {
        if (button) {
            button->onClickEvent.Add(Engine::Action<>::Bind<&DropdownBaseEntryUI::OnClick>(this));
        }
    }

    void OnDestroy() override {
        if (button) {
            button->onClickEvent.Remove(Engine::Action<>::Bind<&DropdownBaseEntryUI::OnClick>(this));
        }
    }

    bool Equal(const TValue& a, const TValue& b) const {
        if (IDropdownUI<TValue>* dropdown = Dropdown()) {
            return dropdown->AreEqual(a, b);
        }
        return DropdownValues::AreEqual(a, b);
    }

    TValue m_value{};

private:
    IDropdownUI<TValue>* dropdown_ = nullptr;
    Engine::Ref<Engine::Component> owner_;
};

} // namespace Vorn::Game::Social
