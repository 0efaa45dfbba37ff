/*
 * Fills the summary from a season record and the current storefront, and can be run again whenever
 * either changes. Offers are picked first, then the premium rewards are merged and matched against
 * the tiles already in Spawned. Tiles are updated, created or hidden, and finally sorted and
 * placed in the hierarchy in that order. AllItems holds the totals of the latest run and decides
 * which old tiles get hidden.
 */
#include "progression/battlepass/BattlePassSummaryVisualizer.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "models/GD.h"
#include "online/LumioManager.h"
#include "progression/battlepass/BattlePassManager.h"
#include "progression/battlepass/BattlePassSummaryOrder.h"

#include <algorithm>

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::GD;
using Lumio::Shared::Models::StorefrontItem;
using Lumio::Shared::Models::TheoreticalItem;

// Takes over the designer's references but not Spawned or AllItems, so the target keeps its own
// tiles and totals.
BattlePassSummaryVisualizer&
BattlePassSummaryVisualizer::operator=(const BattlePassSummaryVisualizer& other) {
    Behaviour::operator=(other);
    image = other.image;
    template_ = other.template_;
    purchaseOptionA = other.purchaseOptionA;
    purchaseOptionB = other.purchaseOptionB;
    purchaseButtonOr = other.purchaseButtonOr;
    benefitValue = other.benefitValue;
    overlayItems = other.overlayItems;
    return *this;
}

const Engine::FieldTable& BattlePassSummaryVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("image", &BattlePassSummaryVisualizer::image)
                                  .Field("template", &BattlePassSummaryVisualizer::template_)
                                  .Field("purchaseOptionA", &BattlePassSummaryVisualizer::purchaseOptionA)
                                  .Field("purchaseOptionB", &BattlePassSummaryVisualizer::purchaseOptionB)
                                  .Field("purchaseButtonOr", &BattlePassSummaryVisualizer::purchaseButtonOr)
                                  .Field("benefitValue", &BattlePassSummaryVisualizer::benefitValue)
                                  .Field("overlayItems", &BattlePassSummaryVisualizer::overlayItems);
    return table;
}

// Does nothing when there is no battle-pass screen or it has no season; the content then stays as
// it was.
void BattlePassSummaryVisualizer::Refersh() {
    if (const BattlePassManager* module = BattlePassManager::FromMenu();
        module != nullptr && module->Current) {
        Refersh(*module->Current);
    }
}

void BattlePassSummaryVisualizer::Refersh(const Lumio::Shared::Models::BattlePass& season) {
    if (auto* banner = image.Get(); banner != nullptr && !season.bannerUrl.empty()) {
        banner->FetchTexture(season.bannerUrl);
    }

    // These point into the storefront's own list, so they are valid only while that list is left
    // unchanged. The first two premium pass offers are taken in list order and further ones are
    // ignored.
    const StorefrontItem* offerA = nullptr;
    const StorefrontItem* offerB = nullptr;
    if (Networking::LumioManager::HasInstanceCheck()) {
        if (const auto& storefront = Networking::LumioManager::Inst()->User.ShopStorefront.Value) {
            for (const StorefrontItem& item : storefront->boosters.item) {
                if (item.id != GD::Boosters::PREMIUM_BATTLE_PASS) {
                    continue;
                }
                if (offerA == nullptr) {
                    offerA = &item;
                } else if (offerB == nullptr) {
                    offerB = &item;
                }
            }
        }
    }
    const std::string shelf(GD::StoreShelves::BOOSTER);
    for (const auto& [view, offer] :
         {std::pair{purchaseOptionA.Get(), offerA}, std::pair{purchaseOptionB.Get(), offerB}}) {
        if (view == nullptr) {
            continue;
        }
        // An option without an offer is hidden, so with no storefront both disappear.
        view->gameObject()->SetActive(offer != nullptr);
        if (offer != nullptr) {
            view->Visualize(shelf, *offer);
        }
    }
    // Has to follow the loop above, which sets the active flag read here. The label shows only
    // when the second option does.
    if (Engine::GameObject* label = purchaseButtonOr.Get()) {
        label->SetActive(purchaseOptionB && purchaseOptionB->gameObject()->activeSelf());
    }

    AllItems.clear();
    const std::vector<TheoreticalItem> merged = BattlePassSummaryOrder::MergePremiumRewards(season);
    for (const TheoreticalItem& item : merged) {
        AllItems[item.id] = item.amount;
    }
    for (const TheoreticalItem& item : merged) {
        const auto tile = std::find_if(Spawned.begin(), Spawned.end(), [&item](const auto& view) {
            return view && view->ItemId() == item.id;
        });
        // Also brings back a tile that an earlier season had hidden, with the new total in place
        // of the old one.
        if (tile != Spawned.end()) {
            (*tile)->SetCount(static_cast<float>(item.amount));
            (*tile)->gameObject()->SetActive(true);
            continue;
        }
        UniversalTheoreticalItemVisualizer* prototype = template_.Get();
        if (prototype == nullptr) {
            continue;
        }
        // The template is switched off before copying so that the copy starts inactive too, and it
        // is turned on only once its item is set.
        prototype->gameObject()->SetActive(false);
        Engine::GameObject* copy =
            Engine::Instantiate(prototype->gameObject(), prototype->transform()->parent());
        auto* view = copy->GetComponent<UniversalTheoreticalItemVisualizer>();
        view->SetTarget(item);
        copy->SetName("item");
        copy->SetActive(true);
        Spawned.emplace_back(view);
    }
    // The loops and the sort below dereference every entry, so empty references must be gone by
    // now.
    std::erase_if(Spawned, [](const auto& view) { return !view; });
    for (const auto& view : Spawned) {
        // A tile without an item id is looked up as an empty string, which the merge never yields,
        // so it is hidden as well.
        if (!AllItems.contains(view->ItemId().value_or(std::string()))) {
            view->gameObject()->SetActive(false);
        }
    }
    const auto order = [](const Engine::Ref<UniversalTheoreticalItemVisualizer>& view) {
        return view->Target ? BattlePassSummaryOrder::GetOrder(*view->Target) : 0;
    };
    // Stable, so tiles with equal keys, such as two cards at -47, keep their relative order from
    // one run to the next.
    std::stable_sort(Spawned.begin(), Spawned.end(),
                     [&order](const auto& a, const auto& b) { return order(a) < order(b); });
    // Moving each tile to the end in sorted order leaves them in that order behind the other
    // children. The overlays are moved afterwards for the same reason, or the tiles would end up
    // past them.
    for (const auto& view : Spawned) {
        view->transform()->SetAsLastSibling();
    }
    for (const auto& overlay : overlayItems) {
        if (overlay) {
            overlay->transform()->SetAsLastSibling();
        }
    }
    if (UI::UINumericalText* benefit = benefitValue.Get()) {
        benefit->SetValue(season.benefitsValue);
    }
}

} // namespace Vorn::Game::Menu
