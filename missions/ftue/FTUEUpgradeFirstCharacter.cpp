/*
 * Picks the first hero in the inventory that can be upgraded, aims the second stop of the overlay
 * scenario at its card, and starts that scenario once the guide's bubble has shown its texts.
 * Progress goes back to the step manager through Check, called both when the scenario ends and
 * when the hero inventory changes with a hero above level 0. Whether the step is done is read from
 * the inventory alone, so finishing the taps is not enough. The purchase confirmation is off from
 * OnBegin until OnFinish, which also ends the inventory listening.
 */
#include "missions/ftue/FTUEUpgradeFirstCharacter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "menu/MenuManager.h"
#include "menu/collection/HeroDescriptionUI.h"
#include "menu/collection/HeroManager.h"
#include "missions/ftue/FTUEManager.h"
#include "missions/ftue/FtueBubbles.h"
#include "missions/ftue/FtueData.h"
#include "missions/ftue/FtueMenu.h"
#include "missions/ftue/UITutorialManager.h"
#include "online/LumioManager.h"
#include "ui/localization/Localization.h"

namespace Vorn::Gameplay::FTUE {

// Copies the designer settings only. The bound actions and the listening flag stay as they are,
// since they describe what this very object has subscribed to.
FTUEUpgradeFirstCharacter& FTUEUpgradeFirstCharacter::operator=(const FTUEUpgradeFirstCharacter& other) {
    FTUEListScenario::operator=(other);
    scenario = other.scenario;
    beforeUpgradeMonolog = other.beforeUpgradeMonolog;
    return *this;
}

const Engine::FieldTable& FTUEUpgradeFirstCharacter::DesignerFields() {
    using S = FTUEUpgradeFirstCharacter;
    // Chained to the base table, so the base step's fields stay part of this one.
    static const Engine::FieldTable table = Engine::FieldTable(&FTUEListScenario::DesignerFields())
                                                .Field("scenario", &S::scenario)
                                                .Field("beforeUpgradeMonolog", &S::beforeUpgradeMonolog);
    return table;
}

bool FTUEUpgradeFirstCharacter::IsFinished() const {
    return FtueData::HasUpgradedHero();
}

// The actions are kept in members because OnDestroy has to hand the same ones to Remove.
void FTUEUpgradeFirstCharacter::Start() {
    onScenarioStart_ = Engine::Action<>::Bind<&FTUEUpgradeFirstCharacter::OnScenarioStart>(this);
    onScenarioFinish_ = Engine::Action<>::Bind<&FTUEUpgradeFirstCharacter::OnScenarioFinish>(this);
    scenario.onStart.Add(onScenarioStart_);
    scenario.onFinish.Add(onScenarioFinish_);
}

void FTUEUpgradeFirstCharacter::OnDestroy() {
    StopListening();
    scenario.onStart.Remove(onScenarioStart_);
    scenario.onFinish.Remove(onScenarioFinish_);
    FTUEListScenario::OnDestroy();
}

void FTUEUpgradeFirstCharacter::OnScenarioStart() {
    FtueMenu::ShowArenaScreen();
}

void FTUEUpgradeFirstCharacter::OnScenarioFinish() {
    if (manager) {
        manager->Check();
    }
}

// The inventory can change without any upgrade, so the manager is asked to check only once some
// hero is above level 0.
void FTUEUpgradeFirstCharacter::OnHeroesUpdated() {
    if (manager && IsFinished()) {
        manager->Check();
    }
}

// May be called at any time and repeatedly: the flag makes every call after the first a no-op
// until OnBegin listens again.
void FTUEUpgradeFirstCharacter::StopListening() {
    if (!listening_) {
        return;
    }
    listening_ = false;
    // The backend manager may be gone before this step is, for instance when called from
    // OnDestroy.
    if (Networking::LumioManager::HasInstance()) {
        Networking::LumioManager::Inst()->Inventory.Heroes.RemoveListener(onHeroes_);
    }
}

void FTUEUpgradeFirstCharacter::SetUpgradeConfirmation(bool on) {
    Game::Menu::MenuManager* menu = Game::Menu::MenuManager::Inst();
    auto* description =
        menu != nullptr ? dynamic_cast<Game::Menu::HeroDescriptionUI*>(menu->heroDescription.Get()) : nullptr;
    if (description != nullptr && description->upgradeButton) {
        description->upgradeButton->confirmPurchase = on;
    }
}

void FTUEUpgradeFirstCharacter::OnBegin() {
    Networking::LumioManager* lumio = Networking::LumioManager::Inst();
    std::string heroId;
    if (lumio != nullptr) {
        for (const auto& hero : lumio->Inventory.Heroes) {
            if (hero && lumio->Inventory.CanUpgrade(hero.get())) {
                heroId = hero->id;
                break;
            }
        }
    }
    // Passing this test also proves lumio is not null, because an id can only come from its
    // inventory; the code below uses it unchecked.
    if (heroId.empty()) {
        Engine::Debug::LogError("FTUE Error: Unable to find a hero to upgrade");
        return;
    }
    Game::Menu::MenuManager* menu = Game::Menu::MenuManager::Inst();
    auto* heroes =
        menu != nullptr ? dynamic_cast<Game::Menu::HeroManager*>(menu->heroManager.Get()) : nullptr;
    auto* element = heroes != nullptr ? heroes->FindCard(heroId) : nullptr;
    // Index 1 is the second stop, hence the size test. If the card is not found, the stops keep
    // the position and click target they already had.
    if (element != nullptr && scenario.steps.size() >= 2) {
        scenario.steps[1].position = element->gameObject()->GetComponent<Engine::UI::RectTransform>();
        scenario.steps[1].uiClickTarget = element->gameObject()->GetComponentInChildren<UI::Clickable>(true);
    } else if (scenario.steps.size() < 2) {
        Engine::Debug::LogError("FTUE: the upgrade tutorial has no second step to point");
    }
    SetUpgradeConfirmation(false);
    // The upgrade's answer comes after the guided taps have ended.
    StopListening();
    onHeroes_ = Engine::Action<>::Bind<&FTUEUpgradeFirstCharacter::OnHeroesUpdated>(this);
    lumio->Inventory.Heroes.AddListener(onHeroes_, Networking::ShouldRaise::False);
    listening_ = true;
    if (ITutorialMonologBubble* bubble = PrepareBubble("top_right_corner", manager.Get())) {
        for (const auto& key : beforeUpgradeMonolog) {
            bubble->QueueText(UI::Localization::Translate(key.key));
        }
        // The bubble can outlive this step, so the callback holds a Ref and tests it instead of
        // capturing a bare this.
        const Engine::Ref<FTUEUpgradeFirstCharacter> self(this);
        bubble->AddCallback(Engine::Action<>([self] {
            if (FTUEUpgradeFirstCharacter* step = self.Get()) {
                if (UITutorialManager* overlay = UITutorialManager::Inst()) {
                    // Queues behind a scenario that is already playing, but is refused when one
                    // with the same id is current or queued.
                    overlay->Play(&step->scenario, true, false);
                }
            }
            DespawnBubbles();
        }));
        bubble->Play();
    }
    // Hides the UI now rather than at the next update.
    OnUpdate();
}

void FTUEUpgradeFirstCharacter::OnFinish() {
    StopListening();
    SetUpgradeConfirmation(true);
    if (auto* list = manager ? dynamic_cast<FTUEListScenario*>(manager->tutorialScenario.Get()) : nullptr) {
        list->ShowUI();
    }
}

} // namespace Vorn::Gameplay::FTUE
