/*
 * Gives battle-pass tests a season, player state and a hand-wired screen, with helpers that reduce
 * the result to plain values. The constructor prepares the types, popups and backend manager, so
 * SetState can be called straight away. MakeScreen builds the rest and has to run before a test
 * uses `module`, `screen`, `scroll` or `shell`. Ready, NumberSprites and Badge then read back what
 * the module has done.
 */
#pragma once
// The battle-pass screen built in code under a menu shell: a backend manager whose key balance, user data
// and title data the test sets, the four slot templates, tier numbers, slider, key count and boost button,
// and the authored popups. The season has thresholds 10, 25 and 45.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "menu/MenuManager.h"
#include "menu/MenuRegistration.h"
#include "menu/collection/CollectionRegistration.h"
#include "models/UserDataModel.h"
#include "online/containers/Title.h"
#include "online/tests/ScreenFixture.h"
#include "progression/battlepass/BattlePassManager.h"
#include "progression/battlepass/BattlePassRegistration.h"
#include "progression/rewards/RewardsRegistration.h"
#include "progression/store/StoreRegistration.h"
#include "ui/NotificationTagManager.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIButton.h"
#include "ui/localization/LocalizedUIText.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Game::Menu::Testing {

using Lumio::Shared::Models::BattlePass;
using Lumio::Shared::Models::BattlePassRewardItem;
using Lumio::Shared::Models::BattlePassTire;

// Tests derive from this and reach its members as protected ones. It never deletes the objects its
// raw pointers name.
class BattlePassFixture : public Networking::Testing::ScreenFixture {
protected:
    BattlePassFixture() : ScreenFixture({}) {
        // All types are registered before the first popup or manager is made.
        RegisterMenuTypes();
        RegisterCollectionTypes();
        RegisterRewardsTypes();
        RegisterStoreTypes();
        RegisterBattlePassTypes();
        MakePopups();
        lumio = MakeManager();
        // These values are static and outlive a fixture. Clearing them keeps Badge from reading a
        // number left by an earlier test.
        UI::NotificationTagManager::NotificationTagValues.clear();
    }

    static BattlePass Season(const std::string& id = "bp_test") {
        BattlePass season;
        season.id = id;
        // Takes the rewards by value and moves them into the tier, so the calls below can pass
        // temporaries.
        const auto tier = [](std::int32_t keys, BattlePassRewardItem free, BattlePassRewardItem premium) {
            BattlePassTire t;
            t.keys = keys;
            t.free = std::move(free);
            t.premium = std::move(premium);
            return t;
        };
        // The last tier has a default-constructed premium reward, which gives tests a tier with
        // something on the free track only. The first two have rewards on both.
        season.tires = {tier(10, BattlePassRewardItem{"CO", 100}, BattlePassRewardItem{"GE", 20}),
                        tier(25, BattlePassRewardItem{"s_top_hat", 1}, BattlePassRewardItem{"c_steel", 1}),
                        tier(45, BattlePassRewardItem{"c_wooden", 1}, BattlePassRewardItem{})};
        return season;
    }

    /// Title data with `seasons`, then the player's progress in season `id` and `keys` keys.
    void SetState(std::int32_t keys, std::int32_t claimedFree = -1, std::int32_t claimedPremium = -1,
                  bool premiumActive = false, const std::string& id = "bp_test") {
        // The key balance goes in first, so it is already current when the user data is updated.
        // The reverse order would publish new progress beside the old balance.
        lumio->Inventory.Keys.UpdateValue(keys);
        // A fresh model on each call: whatever is not set here returns to its default, and nothing
        // carries over from an earlier SetState. The index defaults of -1 lie below the first
        // tier, which is 0.
        auto data = std::make_shared<Lumio::Shared::Models::UserDataModel>();
        auto& progress = data->playerInfo.battlePass;
        progress.battlePassId = id;
        progress.claimedFreeIdx = claimedFree;
        progress.claimedPremiumIdx = claimedPremium;
        progress.isPremium = premiumActive;
        // The end lies ahead of `now`, so the season is still open at the fixture's time.
        progress.utcValidUntil = now + 3'600'000;
        lumio->User.Data.UpdateValue(std::move(data));
    }

    /// One slot template: picture, lock, check mark, ready glow and button.
    BattlePassItemVisualizer* Etalon(const char* name, Engine::Transform* parent) {
        auto* object = Engine::GameObject::Create(name, parent);
        object->AddComponent<Engine::UI::RectTransform>();
        auto* view = object->AddComponent<BattlePassItemVisualizer>();
        view->picture =
            Engine::GameObject::Create("Picture", object->transform())->AddComponent<Engine::UI::Image>();
        view->lockIcon =
            Engine::GameObject::Create("Lock", object->transform())->AddComponent<Engine::UI::Image>();
        view->checkIcon =
            Engine::GameObject::Create("Check", object->transform())->AddComponent<Engine::UI::Image>();
        // Lock, check mark and glow all start inactive, so one that a test finds active was
        // switched on after the template was built.
        view->lockIcon->gameObject()->SetActive(false);
        view->checkIcon->gameObject()->SetActive(false);
        auto* glow = Engine::GameObject::Create("Glow", object->transform());
        glow->SetActive(false);
        view->enableOnReadyToClaim = {glow};
        view->button = object->AddComponent<UI::UIButton>();
        return view;
    }

    static UI::LocalizedUIText* Text(const char* name, Engine::Transform* parent) {
        auto* object = Engine::GameObject::Create(name, parent);
        auto* text = object->AddComponent<UI::LocalizedUIText>();
        // The label sits on the same object and is linked by hand, as no authored scene fills the
        // reference.
        text->text = object->AddComponent<Engine::UI::Label>();
        return text;
    }

    /// The screen, set up by a menu shell created after it; shown unless told otherwise.
    void MakeScreen(bool show = true) {
        auto* root = Engine::GameObject::Create("BattlePass");
        // Inactive while it is put together, so that its components do not start with half of
        // their references set. It is activated once the last field is in place.
        root->SetActive(false);
        screen = root->AddComponent<UI::UIAutonomeElement>();
        module = root->AddComponent<BattlePassManager>();
        module->uiElement = screen;
        auto* track = Engine::GameObject::Create("Track", root->transform());
        module->etalonItemFree = Etalon("FreeItem", track->transform());
        module->etalonItemFreeEmpty = Etalon("FreeEmpty", track->transform());
        module->etalonItemPremium = Etalon("PremiumItem", track->transform());
        module->etalonItemPremiumEmpty = Etalon("PremiumEmpty", track->transform());
        auto* numbersParent = Engine::GameObject::Create("Numbers", root->transform());
        auto* number = Engine::GameObject::Create("Number", numbersParent->transform());
        module->sliderNumberEtalon = number->AddComponent<Engine::UI::Image>();
        // The number's text is a child of its image, so a copy of the image object brings its
        // label along.
        Text("Label", number->transform());
        // Three separate sprites without content: they differ by pointer, which is enough to tell
        // from NumberSprites which state a number is in.
        module->sliderNumberGray = std::make_shared<Engine::Sprite>();
        module->sliderNumberYellow = std::make_shared<Engine::Sprite>();
        module->sliderNumberBlue = std::make_shared<Engine::Sprite>();
        module->progressSlider =
            Engine::GameObject::Create("Slider", root->transform())->AddComponent<Engine::UI::Slider>();
        module->keyCountText = Text("Keys", root->transform());
        module->boostButton =
            Engine::GameObject::Create("Boost", root->transform())->AddComponent<UIWatchAdButton>();
        scroll = Engine::GameObject::Create("Scroll", root->transform())->AddComponent<ScrollRectTween>();
        module->scrollToPosition = scroll;
        root->SetActive(true);

        auto* shellObject = Engine::GameObject::Create("MenuManager");
        // Held inactive for the same reason as the screen: `battlePass` must be set before the
        // shell sets up its modules.
        shellObject->SetActive(false);
        shell = shellObject->AddComponent<MenuManager>();
        shell->battlePass = module;
        // Runs while the shell is still inactive but already knows the battle pass. The check is
        // needed because calling an empty `std::function` throws.
        if (beforeShell) {
            beforeShell(*shellObject, *shell);
        }
        shellObject->SetActive(true);
        // A free-standing element starts visible: hide it first so that showing raises its events.
        screen->Hide();
        // With `show` false the screen stays hidden, and a test can call Show itself to observe
        // what opening does.
        if (show) {
            screen->Show();
        }
    }

    std::vector<bool> Ready(const std::vector<Engine::Ref<BattlePassItemVisualizer>>& views) const {
        std::vector<bool> ready;
        for (const auto& view : views) {
            // An empty reference yields false instead of being left out, so the result keeps one
            // entry per view and its indices match those of `views`.
            ready.push_back(view && view->ReadyToClaim());
        }
        return ready;
    }

    std::vector<std::shared_ptr<Engine::Sprite>> NumberSprites() const {
        std::vector<std::shared_ptr<Engine::Sprite>> sprites;
        // One sprite per number in the module's order, to be compared by pointer with the three
        // set in MakeScreen. Needs the screen, as `module` is null before it.
        for (const auto& number : module->numbers) {
            sprites.push_back(number->sprite());
        }
        return sprites;
    }

    static std::int32_t Badge() {
        // The -1 fallback tells a badge that was never set from one set to 0.
        return UI::NotificationTagManager::GetValue(UI::NotificationTag::UnlockedBattlePassItems, -1);
    }

    /// Adds modules to the shell before it sets them up.
    std::function<void(Engine::GameObject&, MenuManager&)> beforeShell;
    // Set by the constructor; the four pointers below stay null until MakeScreen.
    Networking::LumioManager* lumio = nullptr;
    UI::UIAutonomeElement* screen = nullptr;
    BattlePassManager* module = nullptr;
    ScrollRectTween* scroll = nullptr;
    MenuManager* shell = nullptr;
};

} // namespace Vorn::Game::Menu::Testing
