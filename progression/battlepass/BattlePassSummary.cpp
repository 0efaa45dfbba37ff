/*
 * Runs the panel that offers the premium track each time its UI element is shown. Initialisation
 * hooks OnShow to the element and remembers the designer's background colour. OnShow then either
 * hands over to the battle-pass screen or fills the visualizer, tints the backgrounds and adds
 * store packs. SpawnedPacks carries over from one show to the next, which is how a pack avoids
 * being added twice.
 */
#include "progression/battlepass/BattlePassSummary.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RichText.h"
#include "models/GD.h"
#include "online/LumioManager.h"
#include "progression/battlepass/BattlePassManager.h"
#include "progression/store/SceneTexts.h"
#include "progression/store/ShopManager.h"

#include <algorithm>

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::GD;
using Networking::LumioManager;

// Copies the designer's references only. SpawnedPacks and defaultPremiumBgColor belong to the
// running instance and keep the values the target already had.
BattlePassSummary& BattlePassSummary::operator=(const BattlePassSummary& other) {
    MenuModule::operator=(other);
    uiElement = other.uiElement;
    visualizer = other.visualizer;
    backgroundColors = other.backgroundColors;
    return *this;
}

const Engine::FieldTable& BattlePassSummary::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &BattlePassSummary::uiElement)
                                  .Field("visualizer", &BattlePassSummary::visualizer)
                                  .Field("backgroundColors", &BattlePassSummary::backgroundColors);
    return table;
}

void BattlePassSummary::OnInitialize() {
    MenuModule::OnInitialize();
    if (UI::UIElementBase* element = uiElement.Get()) {
        element->onShowEvents.Add(Engine::Action<>::Bind<&BattlePassSummary::OnShow>(this));
    }
    // Read before OnShow first tints the images; taken later, the default could be an earlier
    // season's colour. Only the first image is sampled, so it speaks for the whole list.
    if (!backgroundColors.empty() && backgroundColors.front()) {
        defaultPremiumBgColor = backgroundColors.front()->color();
    }
}

void BattlePassSummary::Destroy() {
    MenuModule::Destroy();
    if (UI::UIElementBase* element = uiElement.Get()) {
        // Bind has to name the same method and object as in OnInitialize for the handler to be
        // matched and removed.
        element->onShowEvents.Remove(Engine::Action<>::Bind<&BattlePassSummary::OnShow>(this));
    }
}

void BattlePassSummary::OnShow() {
    BattlePassManager* screen = BattlePassManager::FromMenu();
    const bool premium = LumioManager::HasInstanceCheck() && LumioManager::Inst()->User.Data.Value &&
                         LumioManager::Inst()->User.Data.Value->playerInfo.battlePass.isPremium;
    // Without a screen nothing happens at all. With one, a missing season or an owned premium
    // track opens it and returns before any content here is touched.
    if (screen == nullptr || !screen->Current || premium) {
        if (screen != nullptr && screen->uiElement) {
            screen->uiElement->Show();
        }
        return;
    }
    if (BattlePassSummaryVisualizer* content = visualizer.Get()) {
        content->Refersh(*screen->Current);
    }
    // Starts from the default on each show, so a season with an empty or unparsable colour does
    // not inherit the tint of the one before.
    Engine::Color colour = defaultPremiumBgColor;
    const std::string& html = screen->Current->premiumBackgroundColor;
    if (Engine::Color parsed; !html.empty() && Engine::UI::RichText::ParseColor(html, parsed)) {
        colour = parsed;
    }
    for (const auto& image : backgroundColors) {
        if (image) {
            image->SetColor(colour);
        }
    }
    AddPacks();
}

void BattlePassSummary::AddPacks() {
    if (!LumioManager::HasInstanceCheck()) {
        return;
    }
    const auto& storefront = LumioManager::Inst()->User.ShopStorefront.Value;
    BattlePassSummaryVisualizer* content = visualizer.Get();
    if (!storefront || content == nullptr) {
        return;
    }
    // Empty references go first, because the search for a shown pack below dereferences each entry
    // without a check.
    std::erase_if(SpawnedPacks, [](const auto& view) { return !view; });
    ShopManager* shop = ShopManager::Current();
    for (const auto& entry : storefront->specialPacks) {
        const auto& pack = entry.item;
        const bool hasPass = std::any_of(pack.items.begin(), pack.items.end(), [](const auto& item) {
            return item.id == GD::Boosters::PREMIUM_BATTLE_PASS;
        });
        const bool shown = std::any_of(SpawnedPacks.begin(), SpawnedPacks.end(), [&pack](const auto& view) {
            return view->Target && view->Target->storeId == pack.storeId;
        });
        if (!hasPass || shown) {
            continue;
        }
        // The first template with the pack's layout id wins. With no current shop the prototype
        // stays null, so the pack is logged and skipped, and it is tried again on the next show
        // because it never enters SpawnedPacks.
        StorefrontPackVisualizer* prototype = nullptr;
        if (shop != nullptr) {
            for (auto& resource : shop->visualizerTemplates) {
                if (resource.layoutId == pack.layoutId) {
                    prototype = resource.visualizer.Value();
                    break;
                }
            }
        }
        if (prototype == nullptr) {
            Engine::Debug::LogError("Unable to find special pack prefab with layout: " + pack.layoutId);
            continue;
        }
        // The view is created beside the content, under the same parent, and then moved behind its
        // siblings in order, so packs follow the storefront's sequence.
        StorefrontPackVisualizer* view =
            Engine::Instantiate(prototype, content->transform()->parent(), false);
        view->Visualize(std::string(GD::StoreShelves::SPECIAL_PACK), pack);
        view->SetValidUntil(entry.validUntil);
        view->transform()->SetAsLastSibling();
        SpawnedPacks.emplace_back(view);
        RegisterSceneTexts(*view->gameObject());
    }
}

} // namespace Vorn::Game::Menu
