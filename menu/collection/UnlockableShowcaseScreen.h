#pragma once
// A collection screen that shows one thing at a time on the showcase hero, with the cards of its looks after
// the card of its default look: next and previous buttons page through the things, the shown one (or its
// look) can be unlocked with gems and tried in the practice room. The costume and paint-weapon screens are
// two of these; this holds their designer fields and the wiring of their controls. Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "foundation/core/SceneListeners.h"
#include "foundation/tools/ToolsTextCompare.h"
#include "menu/MenuManager.h"
#include "menu/UIPurchaseButton.h"
#include "menu/collection/CardOrdering.h"
#include "menu/collection/HowToUnlockVisualizer.h"
#include "menu/collection/InventoryManagerBase.h"
#include "menu/collection/ShowcaseHero.h"
#include "ui/UIButton.h"
#include "ui/UIMaterialSwapper.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

template <class TVisualizer, class TItem, class TDefaultVisualizer>
class UnlockableShowcaseScreen : public InventoryManagerBase<TVisualizer, TItem>,
                                 public Components::ISceneDestroyListener {
    using Base = InventoryManagerBase<TVisualizer, TItem>;

public:
    Engine::Ref<TDefaultVisualizer> defaultVisualizer;
    Engine::Ref<TVisualizer> templateVisualizer;
    Engine::Ref<HowToUnlockVisualizer> howToUnlock;
    Engine::Ref<UI::UIButton> nextButton;
    Engine::Ref<UI::UIButton> prevButton;
    Engine::Ref<UI::UIButton> tryButton;
    Engine::Ref<UIPurchaseButton> unlockButton;
    Engine::Ref<UI::LocalizedTextMesh> unlockPriceText;
    /// The showcase hero (a component implementing IShowcaseHero).
    Engine::Ref<Engine::Component> ragdollReference;
    std::vector<TVisualizer*> unsortedList;

    /// A screen destroyed without its scene leaves nothing listening either: the menu's readiness outlives
    /// it.
    void OnDestroy() override { OnSceneDestroy(); }
    void OnSceneDestroy() override {
        MenuManager::IsReady().RemoveListener(
            Engine::Action<const bool&>::Bind<&UnlockableShowcaseScreen::OnMenuReadyChanged>(this));
    }

    virtual void OnMenuReady(bool isReady) = 0;
    virtual void OnNextClicked() = 0;
    virtual void OnPrevClicked() = 0;
    virtual void OnUnlockClicked() = 0;
    virtual void OnTryClicked() = 0;

    static const Engine::FieldTable& DesignerFields() {
        using S = UnlockableShowcaseScreen;
        static const auto table = Engine::FieldTable(&Base::DesignerFields())
                                      .Field("defaultVisualizer", &S::defaultVisualizer)
                                      .Field("templateVisualizer", &S::templateVisualizer)
                                      .Field("howToUnlock", &S::howToUnlock)
                                      .Field("nextButton", &S::nextButton)
                                      .Field("prevButton", &S::prevButton)
                                      .Field("tryButton", &S::tryButton)
                                      .Field("unlockButton", &S::unlockButton)
                                      .Field("unlockPriceText", &S::unlockPriceText)
                                      .Field("ragdollReference", &S::ragdollReference);
        return table;
    }

protected:
    UnlockableShowcaseScreen() = default;
    UnlockableShowcaseScreen& operator=(const UnlockableShowcaseScreen& other) {
        Base::operator=(other);
        defaultVisualizer = other.defaultVisualizer;
        templateVisualizer = other.templateVisualizer;
        howToUnlock = other.howToUnlock;
        nextButton = other.nextButton;
        prevButton = other.prevButton;
        tryButton = other.tryButton;
        unlockButton = other.unlockButton;
        unlockPriceText = other.unlockPriceText;
        ragdollReference = other.ragdollReference;
        return *this;
    }

    /// Hides the card template and wires the buttons, the default card and the menu's readiness; the
    /// screen's OnInitialize calls it once it listens to its inventory.
    void WireControls() {
        using S = UnlockableShowcaseScreen;
        if (TVisualizer* card = templateVisualizer.Get()) {
            card->gameObject()->SetActive(false);
        }
        if (UI::UIButton* b = nextButton.Get()) {
            b->onClickEvent.Add(Engine::Action<>::Bind<&S::OnNextClicked>(this));
        }
        if (UI::UIButton* b = prevButton.Get()) {
            b->onClickEvent.Add(Engine::Action<>::Bind<&S::OnPrevClicked>(this));
        }
        MenuManager::IsReady().AddListener(Engine::Action<const bool&>::Bind<&S::OnMenuReadyChanged>(this),
                                           Networking::ShouldRaise::IfNonDefaultValue);
        if (TDefaultVisualizer* card = defaultVisualizer.Get()) {
            if (auto* button = card->gameObject()->template GetComponent<UI::UIButton>()) {
                button->onClickEvent.Add(Engine::Action<>::Bind<&S::OnDefaultClicked>(this));
            }
            card->gameObject()->SetActive(true);
        }
        if (UIPurchaseButton* button = unlockButton.Get()) {
            button->SetCallback(Engine::Action<>::Bind<&S::OnUnlockClicked>(this));
        }
        if (UI::UIButton* b = tryButton.Get()) {
            b->onClickEvent.Add(Engine::Action<>::Bind<&S::OnTryClicked>(this));
        }
    }

    /// The default card's tap: the shown thing in its default look.
    virtual void OnDefaultClicked() = 0;

    /// The cards of `ids`, the looks of the shown thing: cards of other looks go, and each missing one is
    /// made from the template under its parent, showing `items.FindOrAdd(id)`, a tap running `onTap(id)`.
    template <class Items, class OnTap>
    void MakeCards(const std::vector<std::string>& ids, Items& items, OnTap onTap) {
        auto& list = this->List;
        for (auto i = list.size(); i-- > 0;) {
            if (std::find(ids.begin(), ids.end(), list[i]->ItemId().value_or("")) == ids.end()) {
                Engine::Object::Destroy(list[i]->gameObject());
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        TVisualizer* etalon = templateVisualizer.Get();
        for (const std::string& id : ids) {
            if (etalon == nullptr || this->FindCard(id) != nullptr) {
                continue;
            }
            Engine::GameObject* object =
                Engine::Instantiate(etalon->gameObject(), etalon->transform()->parent());
            object->SetActive(true);
            object->SetName(id);
            auto* card = object->template GetComponent<TVisualizer>();
            card->Visualize(items.FindOrAdd(id));
            if (auto* button = object->template GetComponent<UI::UIButton>()) {
                button->onClickEvent.Add(Engine::Action<>([onTap, id] { onTap(id); }));
            }
            list.push_back(card);
        }
    }

    /// Shows each card's look again, greyed while the player owns none of it (`inventory`'s amount of the
    /// id in `itemClass`), and puts the cards in display order after the default card: the soonest to
    /// expire, then the owned ones, then by rarity and name.
    template <class Items, class Inventory>
    void ShowCards(const std::vector<std::string>& ids, Items& items, Inventory& inventory,
                   const std::string& itemClass) {
        for (const std::string& id : ids) {
            TVisualizer* card = this->FindCard(id);
            if (card == nullptr) {
                Engine::Debug::LogError("Visualizer is Not Found");
                continue;
            }
            card->Visualize(items.FindOrAdd(id));
            if (auto* swapper = card->gameObject()->template GetComponent<UI::UIMaterialSwapper>()) {
                swapper->SwapMaterial(inventory.GetItemAmount(id, itemClass) == 0 ? 0 : -1);
            }
        }
        OrderCards(
            this->List, unsortedList,
            [](const TVisualizer& card) { return card.Item() ? card.Item()->expire : 0; },
            [](const TVisualizer& card) { return card.Item() && card.Item()->IsUnlocked(); },
            [](const TVisualizer& a, const TVisualizer& b) {
                const auto rarity = [](const TVisualizer& card) {
                    const auto properties = card.Item() ? card.Item()->GetBaseProperties() : nullptr;
                    return properties ? static_cast<int>(properties->Rarity()) : -1;
                };
                if (rarity(a) != rarity(b)) {
                    return rarity(a) < rarity(b);
                }
                return SharedUtility::Tools::Compare(a.ItemId().value_or(""), b.ItemId().value_or(""),
                                                     SharedUtility::StringComparison::CurrentCulture) < 0;
            });
        for (auto i = this->List.size(); i-- > 0;) {
            this->List[i]->transform()->SetSiblingIndex(static_cast<int>(i));
        }
        if (TDefaultVisualizer* card = defaultVisualizer.Get()) {
            card->transform()->SetAsFirstSibling();
        }
    }

    IShowcaseHero* Ragdoll() const { return AsShowcase(ragdollReference.Get()); }
    Engine::Sequence currentRagdollScaleTween;

private:
    void OnMenuReadyChanged(const bool& isReady) { OnMenuReady(isReady); }
};

} // namespace Vorn::Game::Menu
