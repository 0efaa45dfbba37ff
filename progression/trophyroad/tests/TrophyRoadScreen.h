/*
 * Builds a complete trophy road hierarchy from plain objects, so that a test needs no authored
 * prefab. RegisterTypes comes first, then Build, then Show; Live afterwards collects the cards or
 * marks that the road has made. Build puts the screen together from the small helpers Label, Icon
 * and Card. The pointers are null until Build has run, and they only refer to the menu and objects
 * below it without owning them.
 */
#pragma once
// The trophy road screen built in code under a menu shell: both card templates with their icons and
// button, the slider with its marks and a friend template, the rank label, and a reward queue without
// stages (a presentation ends at once).

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/MenuManager.h"
#include "menu/MenuRegistration.h"
#include "menu/UIVideoDescriptionPopUp.h"
#include "progression/rewards/RewardManager.h"
#include "progression/rewards/RewardsRegistration.h"
#include "progression/trophyroad/TrophyRoadFriend.h"
#include "progression/trophyroad/TrophyRoadItemVisualizer.h"
#include "progression/trophyroad/TrophyRoadManager.h"
#include "progression/trophyroad/TrophyRoadPoint.h"
#include "progression/trophyroad/TrophyRoadRegistration.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIButton.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <string>
#include <vector>

namespace Vorn::Game::Menu::Testing {

struct TrophyRoadScreen {
    Engine::GameObject* menu = nullptr;
    MenuManager* shell = nullptr;
    RewardManager* rewards = nullptr;
    TrophyRoadManager* road = nullptr;
    Engine::GameObject* cards = nullptr;
    Engine::GameObject* points = nullptr;
    UIVideoDescriptionPopUp* videoPopup = nullptr;

    // Build adds components from the menu, the rewards and the trophy road, so the types of all
    // three groups are registered together.
    static void RegisterTypes() {
        RegisterMenuTypes();
        RegisterRewardsTypes();
        RegisterTrophyRoadTypes();
    }

    // The text component sits on the same object as the label and is wired by hand, since no
    // prefab does it here.
    static UI::LocalizedTextMesh* Label(Engine::Transform* parent, const std::string& name) {
        auto* object = Engine::GameObject::Create(name, parent);
        object->AddComponent<Engine::UI::RectTransform>();
        auto* label = object->AddComponent<UI::LocalizedTextMesh>();
        label->textMesh = object->AddComponent<Engine::UI::Text>();
        return label;
    }

    static Engine::UI::Image* Icon(Engine::Transform* parent, const std::string& name) {
        return Engine::GameObject::Create(name, parent)->AddComponent<Engine::UI::Image>();
    }

    static TrophyRoadItemVisualizer* Card(Engine::Transform* parent, const std::string& name) {
        auto* object = Engine::GameObject::Create(name, parent);
        // A template stays inactive, so it is not shown itself, and Live, which asks for active
        // components only, passes over it.
        object->SetActive(false);
        object->AddComponent<Engine::UI::RectTransform>();
        auto* card = object->AddComponent<TrophyRoadItemVisualizer>();
        card->picture = Icon(object->transform(), "Picture");
        card->itemName = Label(object->transform(), "Name");
        card->claimedIcon = Icon(object->transform(), "Claimed");
        card->infoIcon = Icon(object->transform(), "Info");
        auto* glow = Engine::GameObject::Create("Glow", object->transform());
        // The glow starts switched off, so a card that is not ready to claim does not show it by
        // default.
        glow->SetActive(false);
        card->enableOnReadyToClaim = {glow};
        card->button =
            Engine::GameObject::Create("Button", object->transform())->AddComponent<UI::UIButton>();
        return card;
    }

    // Meant to be called once per screen: a second call would create another menu and point the
    // members at it, while the first menu stayed in the scene.
    void Build() {
        menu = Engine::GameObject::Create("Menu");
        // The menu is inactive while its parts are created and wired, and is activated only after
        // the last reference is set. Activating it earlier would let components start with
        // references still missing.
        menu->SetActive(false);
        shell = menu->AddComponent<MenuManager>();
        rewards = Engine::GameObject::Create("Rewards", menu->transform())->AddComponent<RewardManager>();
        shell->rewardManager = rewards;

        auto* screen = Engine::GameObject::Create("TrophyRoad", menu->transform());
        screen->AddComponent<Engine::UI::RectTransform>();
        auto* element = screen->AddComponent<UI::UIAutonomeElement>();
        road = screen->AddComponent<TrophyRoadManager>();
        road->uiElement = element;
        cards = Engine::GameObject::Create("Cards", screen->transform());
        road->smallItemTemplate = Card(cards->transform(), "SmallItem");
        road->bigItemTemplate = Card(cards->transform(), "BigItem");
        // Copies show which template they came from.
        Engine::GameObject::Create("BigMark", road->bigItemTemplate->transform());

        auto* sliderObject = Engine::GameObject::Create("Slider", screen->transform());
        auto* sliderRect = sliderObject->AddComponent<Engine::UI::RectTransform>();
        // progressSlider and progressSliderRect refer to the same object, so the 1000 by 20 set
        // here is the size of the slider itself.
        sliderRect->SetSizeDelta(Engine::Vector2(1000.0f, 20.0f));
        road->progressSlider = sliderObject->AddComponent<Engine::UI::Slider>();
        road->progressSliderRect = sliderRect;
        points = Engine::GameObject::Create("Points", sliderObject->transform());
        auto* point = Engine::GameObject::Create("Point", points->transform());
        // The rect, the point component and the canvas group share one object, with the texts and
        // the background as its children, so a copy of the point brings all its parts along.
        point->AddComponent<Engine::UI::RectTransform>();
        road->sliderPointTemplate = point->AddComponent<TrophyRoadPoint>();
        road->sliderPointTemplate->canvasGroup = point->AddComponent<Engine::UI::CanvasGroup>();
        road->sliderPointTemplate->rankText = Label(point->transform(), "Rank");
        road->sliderPointTemplate->trophyText = Label(point->transform(), "Trophies");
        road->sliderPointTemplate->rankBackground = Icon(point->transform(), "Background");

        auto* friends = Engine::GameObject::Create("Friends", sliderObject->transform());
        auto* marker = Engine::GameObject::Create("Friend", friends->transform());
        auto* friendTemplate = marker->AddComponent<TrophyRoadFriend>();
        friendTemplate->rectTransform = marker->AddComponent<Engine::UI::RectTransform>();
        auto* avatar = Engine::GameObject::Create("Avatar", marker->transform());
        // The avatar has a rect of its own, so its 40 by 40 size is independent of the marker that
        // carries it.
        avatar->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta(Engine::Vector2(40.0f, 40.0f));
        friendTemplate->avatar = avatar->AddComponent<Engine::UI::RawImage>();
        friendTemplate->displayName = Label(marker->transform(), "Name");
        road->friendTemplate = friendTemplate;

        road->totalTrophyText = Label(screen->transform(), "Total");
        road->viewRankLabel = Label(screen->transform(), "RankLabel");
        road->viewRankBackground = Icon(screen->transform(), "RankBackground");
        // One colour for each of the five ranks. They all differ, so a rank can be told from its
        // colour alone.
        road->viewRankColors = {Engine::Color::white, Engine::Color::red, Engine::Color::green,
                                Engine::Color::blue, Engine::Color::black};

        auto* popupObject = Engine::GameObject::Create("VideoPopup", menu->transform());
        popupObject->AddComponent<UI::UIAutonomeElement>();
        videoPopup = popupObject->AddComponent<UIVideoDescriptionPopUp>();
        videoPopup->popUpType = UI::PopUpType::Main;

        shell->trophyRoad = road;
        menu->SetActive(true);
        // Hidden as the menu starts, so that showing it refreshes the road.
        element->Hide();
    }

    /// Shows the screen, which refreshes the road.
    void Show() const { road->uiElement->Show(); }

    /// The live cards or marks whose object names start with the prefix, in sibling order.
    template <class T>
    static std::vector<T*> Live(Engine::GameObject* parent, const std::string& prefix) {
        // The pointers are collected afresh on each call and are not owned by the list. Call again
        // after the road has been redrawn instead of keeping an old result. With no active match
        // the list is empty.
        std::vector<T*> found;
        for (T* item : parent->GetComponentsInChildren<T>(false)) {
            // The prefix picks the road's copies out from anything else active under the parent:
            // the cards are asked for with "vis_", which the template names SmallItem and BigItem
            // do not match. An empty prefix would match every name.
            if (item->gameObject()->name().starts_with(prefix)) {
                found.push_back(item);
            }
        }
        return found;
    }
};

} // namespace Vorn::Game::Menu::Testing
