/*
 * Clones a hidden template into one toggle tab per hero id and turns each toggle change into a
 * switch of the displayed board. The template is hidden at scene start; once the scene is ready
 * the clones are filled, registered with their toggle group, ordered and made to listen, and then
 * the first is switched on. A tab holds no reference to the board: it looks up the screen's
 * heroTop at each switch and writes its hero id there.
 */
#include "progression/leaderboards/HeroLeaderboardVisualizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "online/LumioManager.h"
#include "progression/leaderboards/BoardTabs.h"
#include "progression/leaderboards/LeaderboardManager.h"
#include "progression/rewards/TheoreticalHeroVisualizer.h"
#include "ui/UIToggle.h"
#include "ui/UIToggleGroup.h"

namespace Vorn::Game::Menu {

const Engine::FieldTable& LeaderboardHeroTab::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("canvasGroup", &LeaderboardHeroTab::canvasGroup)
                                  .Field("visualizer", &LeaderboardHeroTab::visualizer)
                                  .Field("toggle", &LeaderboardHeroTab::toggle);
    return table;
}

void LeaderboardHeroTab::Listen() {
    UI::UIToggle* button = toggle.Get();
    // A second call must not add the listener again, since OnDestroy removes it once.
    if (button == nullptr || listening_) {
        return;
    }
    listening_ = true;
    listener_ = Engine::Action<UI::ToggleState>::Bind<&LeaderboardHeroTab::OnToggleChange>(this);
    button->onStateChanged.Add(listener_);
    // Applied by hand so that a tab whose toggle does not change still gets the right alpha, and
    // one that is already on selects its hero.
    OnToggleChange(button->State());
}

void LeaderboardHeroTab::OnDestroy() {
    if (UI::UIToggle* button = toggle.Get(); button != nullptr && listening_) {
        button->onStateChanged.Remove(listener_);
    }
    listening_ = false;
}

void LeaderboardHeroTab::OnToggleChange(UI::ToggleState state) {
    const bool on = state == UI::ToggleState::On;
    if (Engine::UI::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(on ? 1.0f : OffAlpha);
    }
    // A tab going off only dims itself; the board is changed by the tab going on.
    if (!on) {
        return;
    }
    const TheoreticalHeroVisualizer* hero = visualizer.Get();
    if (hero == nullptr || !hero->Target || hero->Target->id.empty()) {
        Engine::Debug::LogError("Hero Tab ID is null");
        return;
    }
    LeaderboardManager* screen = LeaderboardManager::Find();
    LeaderboardVisualizer* heroTop = screen != nullptr ? screen->heroTop.Get() : nullptr;
    if (heroTop == nullptr) {
        return;
    }
    // Name and page are set before SetVisibility, so that the board shown is already the new
    // hero's. Without the page reset, leaving one hero on page 3 would open the next hero on page
    // 3 as well.
    heroTop->m_name = hero->Target->id;
    heroTop->paging.currentPage = 0;
    heroTop->SetVisibility(true, false);
}

const Engine::FieldTable& HeroLeaderboardVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable(&LeaderboardVisualizer::DesignerFields())
                                  .Field("templateHeroTab", &HeroLeaderboardVisualizer::templateHeroTab);
    return table;
}

void HeroLeaderboardVisualizer::OnSceneStart() {
    if (LeaderboardHeroTab* tab = templateHeroTab.Get()) {
        tab->gameObject()->SetActive(false);
    }
    LeaderboardVisualizer::OnSceneStart();
}

void HeroLeaderboardVisualizer::OnSceneReady() {
    LeaderboardHeroTab* original = templateHeroTab.Get();
    // Existing tabs make a repeated call do nothing. When the backend manager is absent the list
    // stays empty, so a later call can still build the tabs.
    if (original == nullptr || !Networking::LumioManager::HasInstanceCheck() || !SpawnedTabs.empty()) {
        return;
    }
    std::vector<std::string> owned;
    // Null inventory entries are skipped, as the id is read through the pointer.
    for (const auto& hero : Networking::LumioManager::Inst()->Inventory.Heroes) {
        if (hero) {
            owned.push_back(hero->id);
        }
    }
    Engine::Transform* parent = original->transform()->parent();
    for (const std::string& id : BoardTabs::HeroTabOrder(owned)) {
        LeaderboardHeroTab* tab = Engine::Instantiate(original, parent, false);
        tab->gameObject()->SetName(id);
        tab->transform()->SetPositionAndRotation(original->transform()->position(),
                                                 original->transform()->rotation());
        // The clone comes from the template that OnSceneStart switched off, so it has to be
        // switched on itself.
        tab->gameObject()->SetActive(true);
        if (TheoreticalHeroVisualizer* view = tab->visualizer.Get()) {
            // The view takes an item, so a minimal one is made up from the id. OnToggleChange
            // later reads the hero id back from this view's Target.
            Lumio::Shared::Models::TheoreticalItem item;
            item.id = id;
            item.itemClass = "hero";
            item.amount = 1;
            view->Visualize(item);
        }
        if (UI::UIToggle* button = tab->toggle.Get()) {
            if (UI::UIToggleGroup* group = button->toggleGroup.Get()) {
                group->Register(button);
            }
        }
        SpawnedTabs.emplace_back(tab);
    }
    // A second pass over the finished list: three tabs take sibling places 0, 1 and 2, which puts
    // the hidden template behind them. Listening starts only now, when every clone is filled and
    // registered.
    for (std::size_t i = 0; i < SpawnedTabs.size(); ++i) {
        SpawnedTabs[i].Get()->transform()->SetSiblingIndex(static_cast<int>(i));
        SpawnedTabs[i].Get()->Listen();
    }
    if (!SpawnedTabs.empty()) {
        // Comes after Listen, so that switching the first tab on can reach OnToggleChange and
        // bring up that hero's board.
        if (UI::UIToggle* first = SpawnedTabs.front().Get()->toggle.Get()) {
            first->SetState(true);
        }
    }
}

} // namespace Vorn::Game::Menu
