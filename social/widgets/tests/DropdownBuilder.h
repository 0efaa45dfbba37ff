#pragma once
// Dropdowns built in code as a designer would lay them out, for the tests of the dropdowns and of the
// panels that hold them.

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIButton.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <string>

namespace Vorn::Game::Social::Testing {

inline UI::LocalizedTextMesh* MakeText(const std::string& name, Engine::GameObject* parent) {
    auto* object = Engine::GameObject::Create(name);
    object->transform()->SetParent(parent->transform(), false);
    auto* mesh = object->AddComponent<UI::LocalizedTextMesh>();
    mesh->textMesh = object->AddComponent<Engine::UI::Text>();
    return mesh;
}

/// A dropdown built as a designer would: the collapsed view's text and button, the list element and, under
/// its content, the hidden row template (with a text and a background). The dropdown is created inactive so
/// that its fields are set before it wakes; activating its object wakes it.
template <class TDropdown, class TEntry>
struct Built {
    TDropdown* dropdown = nullptr;
    TEntry* entryTemplate = nullptr;
    UI::UIAutonomeElement* list = nullptr;
    Engine::GameObject* content = nullptr;
};

template <class TDropdown, class TEntry>
Built<TDropdown, TEntry> Build(const std::string& name) {
    Built<TDropdown, TEntry> built;
    auto* root = Engine::GameObject::Create(name);
    root->SetActive(false);
    auto* listObject = Engine::GameObject::Create("List");
    listObject->transform()->SetParent(root->transform(), false);
    built.list = listObject->AddComponent<UI::UIAutonomeElement>();
    // A closed list: hidden, as the designer leaves it.
    listObject->SetActive(false);
    built.content = Engine::GameObject::Create("Content");
    built.content->transform()->SetParent(listObject->transform(), false);
    auto* rowObject = Engine::GameObject::Create("Template");
    rowObject->transform()->SetParent(built.content->transform(), false);
    built.entryTemplate = rowObject->AddComponent<TEntry>();
    built.entryTemplate->image = rowObject->AddComponent<Engine::UI::Image>();
    built.entryTemplate->oddColor = Engine::Color(1, 0, 0, 1);
    built.entryTemplate->evenColor = Engine::Color(0, 0, 1, 1);
    built.entryTemplate->text = MakeText("Text", rowObject);
    auto* buttonObject = Engine::GameObject::Create("RowButton");
    buttonObject->transform()->SetParent(rowObject->transform(), false);
    built.entryTemplate->button = buttonObject->AddComponent<UI::UIButton>();
    built.dropdown = root->AddComponent<TDropdown>();
    built.dropdown->template_ = built.entryTemplate;
    built.dropdown->dropdownUIElement = built.list;
    built.dropdown->selectedValue = MakeText("Selected", root);
    built.entryTemplate->dropdown = built.dropdown;
    auto* button = Engine::GameObject::Create("Open");
    button->transform()->SetParent(root->transform(), false);
    built.dropdown->dropdownButton = button->AddComponent<UI::UIButton>();
    return built;
}

} // namespace Vorn::Game::Social::Testing
