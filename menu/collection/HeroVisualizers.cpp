/*
 * Fills the hero cards with texts, bars, materials and upgrade hints from one InventoryHero. Each
 * Visualize hands the hero to its base class, so a single call on the most derived card runs the
 * whole chain. Card counts come from the online manager's inventory, and the stats from the hero's
 * properties by level index. A null hero is passed up the chain but leaves the parts filled here
 * as they were. References to labels, images and objects are tested before use, so a card may
 * leave out those it does not need.
 */
#include "menu/collection/HeroVisualizers.h"

#include "menu/MenuManager.h"
#include "menu/VideoDescriptionTrigger.h"
#include "menu/collection/HeroDescriptionUI.h"
#include "models/EnumNames.h"
#include "models/Speed.h"
#include "online/LumioManager.h"
#include "ui/FormattedNumber.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationOrder.h"

#include <algorithm>
#include <cctype>

namespace Vorn::Game::Menu {

namespace {

/// Where the Supers' clips are, by config id.
constexpr const char* kSuperVideoFolder = "Videos/Superpowers/";
using Lumio::Shared::Models::InventoryHero;
using Networking::LumioManager;

// Built once on first use and shared by all cards.
const UI::FormattedNumber& TrophyFormat() {
    static const UI::FormattedNumber format = [] {
        UI::FormattedNumber f;
        f.format = UI::FormatType::NNN_NNN_NNN;
        return f;
    }();
    return format;
}

// An index outside the table gives 0 instead of reading past it, so a level the stats do not cover
// shows as 0.
std::int32_t At(const std::vector<std::int32_t>& values, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < values.size()
               ? values[static_cast<std::size_t>(index)]
               : 0;
}

void SetText(UI::LocalizedText* text, const std::string& value) {
    if (text != nullptr) {
        text->SetTextValue(value);
    }
}

void SetAllActive(std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (auto& object : objects) {
        if (Engine::GameObject* o = object.Get()) {
            o->SetActive(active);
        }
    }
}
} // namespace

// Only the first "{0}" is replaced, and a format without one comes back unchanged: "Lv.{0}
// Upgrade" with "5" gives "Lv.5 Upgrade".
std::string FormatOne(std::string format, const std::string& value) {
    if (const auto at = format.find("{0}"); at != std::string::npos) {
        format.replace(at, 3, value);
    }
    return format;
}

// Listeners of OnUpdated are not carried over, so a copy does not report to those of its source. A
// new label needs a line here as well as one in DesignerFields.
HeroVisualizer& HeroVisualizer::operator=(const HeroVisualizer& other) {
    ItemVisualizerBase::operator=(other);
    levelText = other.levelText;
    trophyText = other.trophyText;
    damageText = other.damageText;
    hitpointsText = other.hitpointsText;
    speedText = other.speedText;
    superNameText = other.superNameText;
    return *this;
}

const Engine::FieldTable& HeroVisualizer::DesignerFields() {
    // The table is built on the first call and chained to the base class's table, so the inherited
    // fields are found through it too.
    static const auto table = Engine::FieldTable(&ItemVisualizerBase::DesignerFields())
                                  .Field("levelText", &HeroVisualizer::levelText)
                                  .Field("trophyText", &HeroVisualizer::trophyText)
                                  .Field("damageText", &HeroVisualizer::damageText)
                                  .Field("hitpointsText", &HeroVisualizer::hitpointsText)
                                  .Field("speedText", &HeroVisualizer::speedText)
                                  .Field("superNameText", &HeroVisualizer::superNameText);
    return table;
}

void HeroVisualizer::Visualize(HeroItem hero) {
    ItemVisualizerBase::Visualize(hero);
    if (!hero) {
        return;
    }
    // Levels are stored from 0 and shown from 1: lvl 4 reads "5". A locked hero shows a dash.
    SetText(levelText.Get(), hero->IsUnlocked() ? std::to_string(hero->lvl + 1) : "-");
    // The count passes through a float, which holds whole numbers exactly up to 16,777,216.
    SetText(trophyText.Get(), TrophyFormat().ToString(static_cast<float>(hero->trophy)));
    const auto properties = hero->Properties();
    // Keeps a negative level from falling outside the stats, so such a hero shows the values of
    // the first level.
    const int index = std::max(hero->lvl, 0);
    // Without properties the stats, speed and Super name keep their earlier text, while level and
    // trophies are already up to date.
    if (properties) {
        const auto& stats = properties->customData.stats;
        SetText(damageText.Get(), UI::LocalizationOrder::FixOrder(At(stats.damage, index)));
        SetText(hitpointsText.Get(), UI::LocalizationOrder::FixOrder(At(stats.hitpoints, index)));
        if (UI::LocalizedText* speed = speedText.Get()) {
            // Speed and Super name are set as localization keys, unlike the numbers, which go in
            // as finished text.
            speed->SetKey(std::string(Lumio::Utility::NameOf(stats.speed)));
        }
        if (UI::LocalizedText* super = superNameText.Get()) {
            // The stand-in content lists no Super: an empty list shows no name.
            const auto& supers = properties->customData.superpower;
            super->SetKey(supers.empty() ? std::string() : supers.front().localizedName);
        }
    }
    // Raised at the end of this class's part. On a derived card the listeners therefore run before
    // HeroVisualizerExtended has updated its bar, texts and objects.
    SharedUtility::Tools::SafeInvoke(OnUpdated, *hero);
}

HeroVisualizerLvlSlider& HeroVisualizerLvlSlider::operator=(const HeroVisualizerLvlSlider& other) {
    Engine::Behaviour::operator=(other);
    blueLvlBarSprite = other.blueLvlBarSprite;
    greenLvlBarSprite = other.greenLvlBarSprite;
    lvlBarImage = other.lvlBarImage;
    lvlSlider = other.lvlSlider;
    return *this;
}

// The two sprites are missing from the table because they are set in code.
const Engine::FieldTable& HeroVisualizerLvlSlider::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("lvlBarImage", &HeroVisualizerLvlSlider::lvlBarImage)
                                  .Field("lvlSlider", &HeroVisualizerLvlSlider::lvlSlider);
    return table;
}

// With 20 cards required, 15 held give a blue bar at 0.75; 25 held give 1.25, clamped to a full
// green bar. Without the online manager the held count is 0.
void HeroVisualizerLvlSlider::UpdateUI(const InventoryHero& hero) {
    // A hero that cannot be upgraded is measured against 999999, so 30 cards leave the bar blue
    // and practically empty.
    const std::int32_t required = hero.IsUpgradeable() ? hero.GetRequiredCardsForUpgrade() : 999999;
    const std::int32_t available =
        LumioManager::HasInstance() ? LumioManager::Inst()->Inventory.GetAvailableCards(hero) : 0;
    if (Engine::UI::Image* bar = lvlBarImage.Get()) {
        bar->SetSprite(available < required ? blueLvlBarSprite : greenLvlBarSprite);
    }
    if (Engine::UI::Slider* slider = lvlSlider.Get()) {
        // A requirement of 0 counts as met and fills the bar, which also avoids dividing by zero.
        const float fill = required > 0 ? static_cast<float>(available) / static_cast<float>(required) : 1.0f;
        slider->SetValue(std::clamp(fill, 0.0f, 1.0f));
    }
}

HeroVisualizerExtended& HeroVisualizerExtended::operator=(const HeroVisualizerExtended& other) {
    HeroVisualizer::operator=(other);
    cardsRequiredText = other.cardsRequiredText;
    enableOnUpgrade = other.enableOnUpgrade;
    disableOnLocked = other.disableOnLocked;
    howToUnlock = other.howToUnlock;
    lvlSlider = other.lvlSlider;
    showUpgradeLvlText = other.showUpgradeLvlText;
    return *this;
}

const Engine::FieldTable& HeroVisualizerExtended::DesignerFields() {
    static const auto table = Engine::FieldTable(&HeroVisualizer::DesignerFields())
                                  .Field("cardsRequiredText", &HeroVisualizerExtended::cardsRequiredText)
                                  .Field("enableOnUpgrade", &HeroVisualizerExtended::enableOnUpgrade)
                                  .Field("disableOnLocked", &HeroVisualizerExtended::disableOnLocked)
                                  .Field("howToUnlock", &HeroVisualizerExtended::howToUnlock)
                                  .Field("lvlSlider", &HeroVisualizerExtended::lvlSlider)
                                  .Field("showUpgradeLvlText", &HeroVisualizerExtended::showUpgradeLvlText);
    return table;
}

// Runs after the base has filled the common labels. Objects in both lists are switched on or off
// on every call, so a card reused for another hero keeps no state from the one before.
void HeroVisualizerExtended::Visualize(HeroItem hero) {
    HeroVisualizer::Visualize(hero);
    if (!hero) {
        return;
    }
    auto* manager = LumioManager::HasInstance() ? LumioManager::Inst() : nullptr;
    const bool upgradeable = hero->IsUpgradeable();
    const std::int32_t required = upgradeable ? hero->GetRequiredCardsForUpgrade() : 0;
    // False without the online manager or for a hero that cannot be upgraded; the 0 used as its
    // requirement never counts as enough cards.
    const bool enoughCards =
        manager != nullptr && upgradeable && manager->Inventory.ContainsCards(hero->CardId(), required);
    if (HeroVisualizerLvlSlider* slider = lvlSlider.Get()) {
        slider->UpdateUI(*hero);
    }
    if (HowToUnlockVisualizer* how = howToUnlock.Get()) {
        how->UpdateUI(hero.get());
    }
    SetAllActive(enableOnUpgrade, enoughCards);
    // Despite the list's name its objects are also switched back on here: active while the hero is
    // unlocked, inactive while locked.
    SetAllActive(disableOnLocked, hero->IsUnlocked());
    if (UI::LocalizedText* text = cardsRequiredText.Get()) {
        if (!upgradeable) {
            text->SetTextValue(UI::Localization::Translate("MAX!"));
        } else {
            const std::int32_t available =
                manager != nullptr ? manager->Inventory.GetAvailableCards(*hero) : 0;
            // The upgrade text needs both enough cards and the card's own flag; otherwise the
            // count is shown, such as "15/20", or "25/20" with the flag off.
            if (available >= required && showUpgradeLvlText) {
                text->SetTextValue(
                    FormatOne(UI::Localization::Translate("Lv.{0} Upgrade"), std::to_string(hero->lvl + 2)));
            } else {
                text->SetTextValue(UI::LocalizationOrder::FixOrder(std::to_string(available) + "/" +
                                                                   std::to_string(required)));
            }
        }
    }
}

// The button is left out: it belongs to the element's own object, and Awake looks it up there.
HeroVisualizerListElement& HeroVisualizerListElement::operator=(const HeroVisualizerListElement& other) {
    HeroVisualizerExtended::operator=(other);
    defaultMaterialImages = other.defaultMaterialImages;
    additiveMaterialImages = other.additiveMaterialImages;
    additiveMaterial = other.additiveMaterial;
    grayscaleMaterial = other.grayscaleMaterial;
    return *this;
}

const Engine::FieldTable& HeroVisualizerListElement::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&HeroVisualizerExtended::DesignerFields())
            .Field("defaultMaterialImages", &HeroVisualizerListElement::defaultMaterialImages)
            .Field("additiveMaterialImages", &HeroVisualizerListElement::additiveMaterialImages);
    return table;
}

void HeroVisualizerListElement::Awake() {
    button = gameObject()->GetComponent<UI::UIButton>();
    if (UI::UIButton* b = button.Get()) {
        b->onClickEvent.Add(Engine::Action<>::Bind<&HeroVisualizerListElement::OnClicked>(this));
    }
}

// Takes off the click handler bound to this element, so the button cannot call it after its
// destruction.
void HeroVisualizerListElement::OnDestroy() {
    if (UI::UIButton* b = button.Get()) {
        b->onClickEvent.Remove(Engine::Action<>::Bind<&HeroVisualizerListElement::OnClicked>(this));
    }
}

void HeroVisualizerListElement::OnClicked() {
    if (!MenuManager::HasInstanceCheck()) {
        return;
    }
    // The menu holds the details screen under another type. If the cast fails, or the element has
    // no hero yet, the click does nothing.
    if (auto* details = dynamic_cast<HeroDescriptionUI*>(MenuManager::Inst()->heroDescription.Get())) {
        if (const auto id = ItemId()) {
            details->Show(*id);
        }
    }
}

// Sets the locked or unlocked look before the base fills in the texts, so OnUpdated listeners
// already find the right materials. A null hero leaves the look unchanged.
void HeroVisualizerListElement::Visualize(HeroItem hero) {
    if (hero) {
        const bool unlocked = hero->IsUnlocked();
        for (auto& image : defaultMaterialImages) {
            if (Engine::UI::Image* i = image.Get()) {
                // Unlocked images get no material of their own; setting null also takes the
                // grayscale one off again once a hero is unlocked.
                i->SetMaterial(unlocked ? nullptr : grayscaleMaterial);
            }
        }
        for (auto& image : additiveMaterialImages) {
            if (Engine::UI::Image* i = image.Get()) {
                i->SetMaterial(unlocked ? additiveMaterial : grayscaleMaterial);
            }
        }
        if (UI::LocalizedTextMesh* trophies = trophyText.Get()) {
            trophies->gameObject()->SetActive(unlocked);
        }
    }
    HeroVisualizerExtended::Visualize(hero);
}

HeroVisualizerUpgradeExtended&
HeroVisualizerUpgradeExtended::operator=(const HeroVisualizerUpgradeExtended& other) {
    HeroVisualizerExtended::operator=(other);
    damageUpgradeValue = other.damageUpgradeValue;
    hitpointsUpgradeValue = other.hitpointsUpgradeValue;
    videoDescriptionTrigger = other.videoDescriptionTrigger;
    return *this;
}

const Engine::FieldTable& HeroVisualizerUpgradeExtended::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&HeroVisualizerExtended::DesignerFields())
            .Field("damageUpgradeValue", &HeroVisualizerUpgradeExtended::damageUpgradeValue)
            .Field("hitpointsUpgradeValue", &HeroVisualizerUpgradeExtended::hitpointsUpgradeValue)
            .Field("videoDescriptionTrigger", &HeroVisualizerUpgradeExtended::videoDescriptionTrigger);
    return table;
}

void HeroVisualizerUpgradeExtended::Visualize(HeroItem hero) {
    HeroVisualizerExtended::Visualize(hero);
    if (!hero) {
        return;
    }
    const auto properties = hero->Properties();
    const bool upgradeable = hero->IsUpgradeable() && properties != nullptr;
    // The difference between the next level's value and the current one. With damage 100, 120, 150
    // and lvl 1 this is 150 - 120, shown as "+30". Empty when the hero cannot be upgraded.
    const auto gain = [&](const std::vector<std::int32_t>& values) {
        return upgradeable ? UI::LocalizationOrder::FixOrder(
                                 "+" + std::to_string(At(values, hero->lvl + 1) - At(values, hero->lvl)))
                           : std::string();
    };
    // Properties are tested here as well because the argument reads through them before gain gets
    // to check anything.
    SetText(damageUpgradeValue.Get(), properties ? gain(properties->customData.stats.damage) : std::string());
    SetText(hitpointsUpgradeValue.Get(),
            properties ? gain(properties->customData.stats.hitpoints) : std::string());
    if (VideoDescriptionTrigger* trigger = videoDescriptionTrigger.Get()) {
        // The Super's clip and description, without a title; no Super (the stand-in content lists none) or a
        // config id that could reach outside the videos' folder shows neither.
        const Lumio::Shared::Models::ProgressiveSuperpower* super =
            properties != nullptr && !properties->customData.superpower.empty()
                ? &properties->customData.superpower.front()
                : nullptr;
        const std::string id =
            super != nullptr && super->config != nullptr ? super->config->id : std::string();
        // The empty test is needed because all_of is true for an empty string. The cast to
        // unsigned char is needed because isalnum is undefined for negative values. "Ice_Wave-2"
        // passes, while an id with a slash or a dot does not.
        const bool plainId = !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
        });
        trigger->SetVideoPath(plainId ? kSuperVideoFolder + id : std::string());
        trigger->title = UI::LocalizedKey(std::string());
        // Taken from the Super alone, whatever the outcome of the id check above.
        trigger->description =
            UI::LocalizedKey(super != nullptr ? super->localizedDescription : std::string());
    }
}

} // namespace Vorn::Game::Menu
