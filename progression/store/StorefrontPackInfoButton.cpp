/*
 * Reads the pack from the card it is linked to and keeps no copy of it. The card's update event
 * decides which of the two buttons show, and a click reads the pack again. The info click opens
 * one of three pop-ups, and its hero and costume pop-ups can lead on to the practice room; the try
 * click goes there directly. A trip carries a return action that finds the store again when it
 * runs.
 */
#include "progression/store/StorefrontPackInfoButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/assets/ResourceLoading.h"
#include "match/modes/practice/PracticeRoomManager.h"
#include "menu/SpriteProvider.h"
#include "menu/UISlideshowPopUp.h"
#include "menu/UIVideoDescriptionPopUp.h"
#include "menu/VideoClipProvider.h"
#include "models/CostumeProperties.h"
#include "models/HeroProperties.h"
#include "models/SharedCatalog.h"
#include "progression/store/ShopManager.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/Localization.h"

#include <algorithm>
#include <cctype>

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::CatalogTables;
using Lumio::Shared::Models::HasFlag;
using Lumio::Shared::Models::SharedCatalog;
using Lumio::Shared::Models::SpecialStorefrontPack;
using Lumio::Shared::Models::StorePackFlags;
using Lumio::Shared::Models::TheoreticalItem;

namespace {

// Takes the first match in pack order, or null when the class is absent. The pointer leads into
// the pack's own item list, so it must not be kept past a change of the card's Target; the click
// handlers copy the id before they build a delayed action.
const TheoreticalItem* FirstOf(const SpecialStorefrontPack& pack, const std::string& itemClass) {
    const auto found =
        std::find_if(pack.items.begin(), pack.items.end(),
                     [&itemClass](const TheoreticalItem& i) { return i.itemClass == itemClass; });
    return found != pack.items.end() ? &*found : nullptr;
}

std::string CostumeHero(const std::string& costumeId) {
    const auto costume = CatalogTables::Find(SharedCatalog::Current()->Costumes, costumeId);
    // A costume the catalog does not know gives an empty hero id, which Practice then receives as
    // a set but empty value, not as nullopt.
    return costume != nullptr ? costume->customData.heroId : std::string();
}

/// Loads the practice room; back in the menu, `then` runs.
void Practice(const std::optional<std::string>& heroId, const std::optional<std::string>& costumeId,
              Engine::Action<> then) {
    // Both selections are static, so both are written on each trip: a hero trip passes nullopt as
    // the costume, which wipes the one left by an earlier costume trip. They are set before
    // LoadScene so that the room finds them in place.
    Gameplay::PracticeRoomManager::SelectedHeroId = heroId;
    Gameplay::PracticeRoomManager::SelectedCostumeId = costumeId;
    Gameplay::PracticeRoomManager::LoadScene(std::move(then));
}

// Holds just the store id and looks the shop up when it runs, because the action outlives a scene
// change and a pointer taken now could be stale by then. Without a shop at that moment nothing
// happens.
Engine::Action<> BackToPack(std::int32_t storeId) {
    return Engine::Action<>([storeId] {
        if (ShopManager* shop = ShopManager::Current()) {
            shop->GoTo(storeId);
        }
    });
}

} // namespace

StorefrontPackInfoButton& StorefrontPackInfoButton::operator=(const StorefrontPackInfoButton& other) {
    Engine::Behaviour::operator=(other);
    packVisualizer = other.packVisualizer;
    infoButton = other.infoButton;
    tryButton = other.tryButton;
    return *this;
}

const Engine::FieldTable& StorefrontPackInfoButton::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("packVisualizer", &StorefrontPackInfoButton::packVisualizer)
                                  .Field("infoButton", &StorefrontPackInfoButton::infoButton)
                                  .Field("tryButton", &StorefrontPackInfoButton::tryButton);
    return table;
}

void StorefrontPackInfoButton::Awake() {
    if (UI::UIButton* info = infoButton.Get()) {
        info->onClickEvent.Add(Engine::Action<>::Bind<&StorefrontPackInfoButton::OnInfoClick>(this));
    }
    if (UI::UIButton* tryOut = tryButton.Get()) {
        tryOut->onClickEvent.Add(Engine::Action<>::Bind<&StorefrontPackInfoButton::OnTryClick>(this));
    }
    if (StorefrontPackVisualizer* card = packVisualizer.Get()) {
        card->OnVisualizationUpdated().Add(
            Engine::Action<>::Bind<&StorefrontPackInfoButton::OnVisualizationUpdated>(this));
    }
    // The card may have been filled before this subscription existed, and that event is not
    // repeated. This call sets the buttons from whatever the card holds now, and hides both if it
    // holds no pack.
    OnVisualizationUpdated();
}

void StorefrontPackInfoButton::OnDestroy() {
    if (StorefrontPackVisualizer* card = packVisualizer.Get()) {
        // Remove is given a newly built action, so the match rests on the bound method and object;
        // both must stay the same as in Awake. Otherwise the card could call into a destroyed
        // object.
        card->OnVisualizationUpdated().Remove(
            Engine::Action<>::Bind<&StorefrontPackInfoButton::OnVisualizationUpdated>(this));
    }
}

// A hide flag wins over the contents. Emotes have videos to show but nothing to practise, so a
// pack of emotes alone gets the info button and no try button, while a hero or costume allows
// both.
void StorefrontPackInfoButton::OnVisualizationUpdated() {
    const StorefrontPackVisualizer* card = packVisualizer.Get();
    const SpecialStorefrontPack* pack = card != nullptr && card->Target ? &*card->Target : nullptr;
    if (UI::UIButton* info = infoButton.Get()) {
        info->gameObject()->SetActive(
            pack != nullptr && !HasFlag(pack->flags, StorePackFlags::HideInfoButton) &&
            (FirstOf(*pack, "hero") || FirstOf(*pack, "emote") || FirstOf(*pack, "costume")));
    }
    if (UI::UIButton* tryOut = tryButton.Get()) {
        tryOut->gameObject()->SetActive(pack != nullptr &&
                                        !HasFlag(pack->flags, StorePackFlags::HideTryButton) &&
                                        (FirstOf(*pack, "hero") || FirstOf(*pack, "costume")));
    }
}

std::string StorefrontPackInfoButton::SuperVideoPath(const std::string& heroId) {
    const auto hero = CatalogTables::Find(SharedCatalog::Current()->Heroes, heroId);
    if (hero == nullptr || hero->customData.superpower.empty()) {
        return {};
    }
    const auto& super = hero->customData.superpower.front();
    const std::string id = super.config != nullptr ? super.config->id : std::string();
    // The emptiness test is needed because all_of is true for an empty range, which would give the
    // bare folder as a path. An id "fire_ball" gives "Videos/Superpowers/fire_ball"; "../x" gives
    // an empty string because of its dots and slash. The cast matters too: isalnum is undefined
    // for negative char values.
    const bool plain = !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
    });
    return plain ? SuperVideoFolder + id : std::string();
}

// Shows one kind of content, in the order hero, costume, emotes: a pack with a hero and two emotes
// opens the hero's video and leaves the emotes out. The last branch is also reached by a pack with
// none of the three, which ends with an empty slideshow.
void StorefrontPackInfoButton::OnInfoClick() {
    const StorefrontPackVisualizer* card = packVisualizer.Get();
    if (card == nullptr || !card->Target) {
        Engine::Debug::LogError("Pack visualizer target is null");
        return;
    }
    const SpecialStorefrontPack& pack = *card->Target;
    // Copied out of the pack because the Try actions run later, when the card may hold another
    // pack or be gone.
    const std::int32_t storeId = pack.storeId;
    if (const TheoreticalItem* hero = FirstOf(pack, "hero")) {
        UIVideoDescriptionPopUp* popup = UIVideoDescriptionPopUp::Main();
        if (popup == nullptr) {
            return;
        }
        const auto properties = CatalogTables::Find(SharedCatalog::Current()->Heroes, hero->id);
        const std::string path = SuperVideoPath(hero->id);
        // A hero without a Super shows no video and no description.
        const std::string description =
            properties != nullptr && !properties->customData.superpower.empty()
                ? UI::Localization::Translate(properties->customData.superpower.front().localizedDescription)
                : std::string();
        popup->Clear();
        // An empty path sets a null clip, so a hero whose Super has no usable config id still gets
        // the pop-up, with its description and Try button.
        popup->SetVideo(path.empty() ? nullptr
                                     : SharedUtility::ResourceLoading<Engine::VideoClip>::Load(path));
        popup->SetDescription(description);
        const std::string heroId = hero->id;
        popup->AddButton(UI::LoKeys::Try, Engine::Action<>([heroId, storeId] {
                             Practice(heroId, std::nullopt, BackToPack(storeId));
                         }),
                         UI::ButtonStyle::Green, true);
        popup->AddCloseButtons({});
        popup->Open();
        return;
    }
    if (const TheoreticalItem* costume = FirstOf(pack, "costume")) {
        UI::UIPopup* popup = UI::UIPopup::Main();
        if (popup == nullptr) {
            return;
        }
        popup->Clear();
        popup->AddCloseButtons({});
        SharedUtility::AssetReferenceSprite picture;
        // The provider is tested before Inst() is used. With no provider or no picture for this
        // costume the pop-up still opens, just without an image, so Try stays reachable.
        if (SpriteProvider::HasInstanceCheck() &&
            SpriteProvider::Inst()->TryGetReference(costume->id, picture)) {
            popup->AddImage(picture);
        }
        popup->AddCloseButtons({});
        const std::string costumeId = costume->id;
        popup->AddButton(UI::LoKeys::Try, Engine::Action<>([costumeId, storeId] {
                             Practice(CostumeHero(costumeId), costumeId, BackToPack(storeId));
                         }),
                         UI::ButtonStyle::Green, true);
        popup->Open();
        return;
    }
    UISlideshowPopUp* slideshow = UISlideshowPopUp::Main();
    if (slideshow == nullptr) {
        return;
    }
    slideshow->Clear();
    slideshow->AddCloseButtons({});
    for (const TheoreticalItem& item : pack.items) {
        SharedUtility::AssetReferenceVideoClip clip;
        // Emotes without a registered clip are skipped, so the number of slides can be smaller
        // than the number of emotes.
        if (item.itemClass == "emote" && VideoClipProvider::HasInstanceCheck() &&
            VideoClipProvider::Inst()->TryGetReference(item.id, clip)) {
            slideshow->AddSlide(clip, std::string(), UI::Localization::Translate("Emote"));
        }
    }
    // If no emote had a clip, the pop-up is closed instead of being opened with nothing in it.
    if (slideshow->Slides.empty()) {
        slideshow->Close();
    } else {
        slideshow->Open();
    }
}

void StorefrontPackInfoButton::OnTryClick() {
    const StorefrontPackVisualizer* card = packVisualizer.Get();
    if (card == nullptr || !card->Target) {
        return;
    }
    // Unlike the info pop-up's Try, which returns to this pack through GoTo, this return shows the
    // store's screen. The shop and its screen are looked up on return, for the same reason as in
    // BackToPack.
    const Engine::Action<> showStore([] {
        if (ShopManager* shop = ShopManager::Current()) {
            if (UI::UIElementBase* screen = shop->uiElement.Get()) {
                screen->Show();
            }
        }
    });
    // The hero comes first, as in the info click, so both buttons lead to the same practice choice
    // for a pack that holds a hero and a costume.
    if (const TheoreticalItem* hero = FirstOf(*card->Target, "hero")) {
        Practice(hero->id, std::nullopt, showStore);
    } else if (const TheoreticalItem* costume = FirstOf(*card->Target, "costume")) {
        Practice(CostumeHero(costume->id), costume->id, showStore);
    }
}

} // namespace Vorn::Game::Menu
