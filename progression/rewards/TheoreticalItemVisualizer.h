#pragma once
// The reveal views of the reward stage, one or more per item class: the item's picture, amount and expiry on
// its own panel. TheoreticalVisualizer takes the classes the designer lists and counts the held amount up to
// the amount after the grant (the queue adds the items only when the presentation ends). Main thread.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "models/TheoreticalItem.h"
#include "progression/rewards/BasicUniversalVisualizer.h"
#include "ui/UIElementBase.h"
#include "ui/UINumericalText.h"
#include "ui/UINumericalTextTweener.h"

#include <optional>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class TheoreticalItemVisualizer : public BasicUniversalVisualizer {
public:
    Engine::Ref<UI::UINumericalText> expireTime;
    /// Shown only for an item that expires.
    std::vector<Engine::Ref<Engine::GameObject>> enableOnExpire;
    Engine::Ref<UI::UIElementBase> uiElement;
    Engine::Ref<UI::UINumericalTextTweener> youHaveAmount;
    std::optional<Lumio::Shared::Models::TheoreticalItem> Target;

    virtual std::vector<std::string> ItemClasses() const = 0;

    void Visualize(Lumio::Shared::Models::TheoreticalItem item);
    /// Shows the panel with the target, then raises the update event.
    virtual void OnUpdated();
    /// Forgets the item and hides the panel.
    virtual void Clean();
    /// The item's class is one of ItemClasses, exactly.
    virtual bool CanVisualize(const Lumio::Shared::Models::TheoreticalItem& item) const;
    std::optional<std::string> ItemId() const override;

    static const Engine::FieldTable& DesignerFields();

protected:
    TheoreticalItemVisualizer() = default;
    TheoreticalItemVisualizer& operator=(const TheoreticalItemVisualizer& other);

    /// The shared steps of OnUpdated, without the update event.
    void ShowTarget();
    /// Counts the held amount up to what the grant leaves.
    void TweenHeldAmount();
};

class TheoreticalVisualizer : public TheoreticalItemVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.TheoreticalVisualizer")
public:
    std::vector<std::string> itemClasses;

    TheoreticalVisualizer() = default;
    TheoreticalVisualizer& operator=(const TheoreticalVisualizer& other);

    std::vector<std::string> ItemClasses() const override { return itemClasses; }
    void OnUpdated() override;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Game::Menu
