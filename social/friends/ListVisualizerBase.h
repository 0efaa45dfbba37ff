#pragma once
// A vertical list of players: one clone of a hidden row template per player, kept in creation order and
// found by the shown profile's id. Subclasses wire their row buttons in Create and bind to the host
// element. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/tools/ToolsInvoke.h"
#include "ui/UIElement.h"

#include <string>
#include <vector>

namespace Vorn::Game::Menu {

template <class T>
class ListVisualizerBase : public Engine::Behaviour {
public:
    /// The row template; stays hidden and is only cloned.
    Engine::Ref<T> templateRow;
    Engine::Ref<UI::UIElement> parentElement;
    /// Live rows in creation order (sorted by a subclass that sorts).
    std::vector<Engine::Ref<T>> Spawned;
    /// Raised after a new row is created and activated.
    Engine::Event<T*> OnVisualizerSpawned;

    ListVisualizerBase& operator=(const ListVisualizerBase& other) {
        Engine::Behaviour::operator=(other);
        templateRow = other.templateRow;
        parentElement = other.parentElement;
        return *this;
    }

    /// The first row showing that player; a row without a profile never matches.
    virtual T* Get(const std::string& playerId) {
        for (const auto& row : Spawned) {
            if (row && row->Profile() && row->Profile()->id == playerId) {
                return row.Get();
            }
        }
        return nullptr;
    }

    virtual T* Create(const std::string& playerId) {
        T* original = templateRow.Get();
        if (original == nullptr) {
            Engine::Debug::LogError("The list has no row template");
            return nullptr;
        }
        Engine::Transform* source = original->transform();
        Engine::GameObject* copyObject = Engine::Instantiate(original->gameObject(), source->position(),
                                                             source->rotation(), source->parent());
        copyObject->SetName(playerId);
        T* row = copyObject->template GetComponent<T>();
        row->Init();
        Spawned.emplace_back(row);
        copyObject->SetActive(true);
        SharedUtility::Tools::SafeInvoke(OnVisualizerSpawned, row);
        return row;
    }

    virtual T* GetOrCreate(const std::string& playerId) {
        if (T* row = Get(playerId)) {
            return row;
        }
        return Create(playerId);
    }

    /// Every row of that player, last to first.
    virtual void Destroy(const std::string& playerId) {
        for (auto i = Spawned.size(); i-- > 0;) {
            T* row = Spawned[i].Get();
            if (row == nullptr) {
                Spawned.erase(Spawned.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (row->Profile() && row->Profile()->id == playerId) {
                Engine::Object::Destroy(row->gameObject());
                Spawned.erase(Spawned.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }

    virtual void DestroyAll() {
        for (auto i = Spawned.size(); i-- > 0;) {
            if (T* row = Spawned[i].Get()) {
                Engine::Object::Destroy(row->gameObject());
            }
        }
        Spawned.clear();
    }

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable()
                                      .Field("template", &ListVisualizerBase::templateRow)
                                      .Field("parentElement", &ListVisualizerBase::parentElement);
        return table;
    }

protected:
    void Start() override {
        if (templateRow) {
            templateRow->gameObject()->SetActive(false);
        }
    }
};

} // namespace Vorn::Game::Menu
