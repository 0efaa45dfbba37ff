/*
 * Runs the hero reveal as one coroutine that drives the hero's materials, the studio light, the
 * camera rig and the canvas together. Prepeare builds the hidden hero, and Begin replaces the
 * running routine with a new one. RevealSequence fills the card, shows the silhouette, fades to
 * dark, waits for a press, lights the hero and then brings in the two buttons. Init must come
 * before a reveal, since the light, camera and canvas are all reached through the scene it finds.
 */
#include "menu/scenes/PresentBoxHero.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/storage/Haptics.h"
#include "foundation/tools/Easing.h"
#include "menu/scenes/BoxSceneMotion.h"
#include "menu/scenes/MenuSceneCover.h"
#include "menu/scenes/PresentBoxCamera.h"
#include "menu/scenes/PresentBoxCanvas.h"
#include "menu/scenes/PresentBoxLight.h"
#include "menu/scenes/PresentBoxScene.h"
#include "models/HeroProperties.h"
#include "online/LumioManager.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIButton.h"
#include "ui/UIVibration.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizedText.h"

#include <algorithm>

namespace Vorn::Game::Menu {

namespace {

constexpr float kRevealDelay = 0.4f;
constexpr float kDarkDuration = 1.6f;
// Seconds counted from the end of the dark fade, not from the start of the reveal.
constexpr float kTapHintAfterDark = 1.5f;
constexpr float kCardDelay = 0.2f;
constexpr float kLightDuration = 0.75f;
constexpr float kSelectDelay = 0.5f;
constexpr float kOkDelay = 2.0f;
constexpr float kDarkDistance = 4.0f;
// The two heights replace the y of the rig's default position; its x and z are kept.
constexpr float kDarkHeight = 0.65f;
constexpr float kLitDistance = 2.2f;
constexpr float kLitHeight = 0.75f;
// Degrees added to the y of the dark orbit.
constexpr float kLitOrbitTurn = -20.0f;

const Engine::Color kBlack(0.0f, 0.0f, 0.0f, 1.0f);
const Engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

Engine::Color Grey(float k) {
    return {k, k, k, 1.0f};
}

Engine::Color LerpColor(const Engine::Color& from, const Engine::Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Engine::Vector3 LerpVector(const Engine::Vector3& from, const Engine::Vector3& to, float t) {
    return from + (to - from) * t;
}

// The lerps here do not limit t themselves, so the clamp keeps colours and camera between their
// two end values.
float EaseInOut(float fraction) {
    return std::clamp(SharedUtility::EasingFunctions::Cubic::InOut(fraction), 0.0f, 1.0f);
}

const UI::LocalizedKey& RarityKey(Lumio::Shared::Models::Rarity rarity) {
    using Lumio::Shared::Models::Rarity;
    switch (rarity) {
    case Rarity::Legendary:
        return PresentBoxHero::legendaryKey;
    case Rarity::Epic:
        return PresentBoxHero::epicKey;
    case Rarity::Rare:
        return PresentBoxHero::rareKey;
    default:
        return PresentBoxHero::commonKey;
    }
}

std::string Translate(const UI::LocalizedKey& key) {
    return UI::Localization::Translate(key.key);
}

} // namespace

// Copies only the base part. The coroutine handle, the scene and the hero id stay those of this
// object, so an assigned hero still needs its own Init and Prepeare.
PresentBoxHero& PresentBoxHero::operator=(const PresentBoxHero& other) {
    ShowcaseRagdollVisualizer::operator=(other);
    return *this;
}

const Engine::FieldTable& PresentBoxHero::DesignerFields() {
    static const auto table = Engine::FieldTable(&ShowcaseRagdollVisualizer::DesignerFields());
    return table;
}

void PresentBoxHero::Init() {
    scene = gameObject()->GetComponentInParent<PresentBoxScene>(true);
}

void PresentBoxHero::Prepeare(const std::string& id) {
    // Kept for SetUpCard, which looks the hero up by it and falls back to it as the title.
    heroId = id;
    Create(id);
    SetVisibility(false);
}

void PresentBoxHero::Begin(Engine::Routine routine) {
    if (running) {
        // The old routine is stopped first, so that two sequences do not write the same materials
        // and camera in turn.
        StopCoroutine(running);
        running = {};
    }
    if (routine) {
        running = StartCoroutine(std::move(routine));
    }
}

void PresentBoxHero::SetUpCard() {
    PresentBoxScene* owner = scene.Get();
    PresentBoxCanvas* canvas = owner != nullptr ? owner->Canvas() : nullptr;
    if (canvas == nullptr) {
        return;
    }
    std::shared_ptr<const Lumio::Shared::Models::HeroProperties> properties;
    if (Networking::LumioManager* manager = Networking::LumioManager::Inst(); manager != nullptr) {
        // Without a manager or a matching hero, properties stays null: the card then shows the
        // common grade and the raw id as its name.
        if (const auto hero = manager->Inventory.Heroes.Find(heroId); hero != nullptr) {
            properties = hero->Properties();
        }
    }
    const auto rarity = properties != nullptr ? properties->Rarity() : Lumio::Shared::Models::Rarity::Common;
    canvas->SetRarity(rarity);
    if (UI::LocalizedText* label = canvas->topLeftLabel.Get(); label != nullptr) {
        // With keys that translate to themselves, an epic hero reads "Unlocked: Epic".
        label->SetTextValue(Translate(unlockedKey) + ": " + Translate(RarityKey(rarity)));
    }
    if (UI::LocalizedText* title = canvas->topLeftTitle.Get(); title != nullptr) {
        title->SetTextValue(properties != nullptr ? properties->displayName : heroId);
    }
}

Engine::Routine PresentBoxHero::RevealSequence() {
    SetUpCard();
    std::shared_ptr<Engine::Material> body;
    std::shared_ptr<Engine::Material> clothing;
    if (Engine::SkinnedMeshRenderer* mesh = SkinnedMesh(); mesh != nullptr) {
        for (const auto& material : mesh->materials()) {
            if (material == nullptr) {
                continue;
            }
            (material->HasProperty(EMISSION) ? body : clothing) = material;
        }
    }
    Engine::Color defaultClothing = kWhite;
    // The original colours must be read before the silhouette overwrites them, because the
    // lighting phase blends back to them.
    const Engine::Color defaultBody = body != nullptr ? body->color() : kWhite;
    if (clothing != nullptr) {
        defaultClothing = clothing->color();
        clothing->SetColor(kWhite);
    }
    if (body != nullptr) {
        // With a black base colour the body's white comes from emission alone, so fading emission
        // is enough to turn it black. Clothing has no such property and is whitened through its
        // base colour.
        body->SetColor(kBlack);
        body->SetColor(EMISSION, kWhite);
    }
    // Shown only after the recolouring, so the hero does not appear in its normal colours first.
    SetVisibility(true);
    co_await Engine::WaitForSeconds{kRevealDelay};

    PresentBoxScene* owner = scene.Get();
    PresentBoxLight* light = owner != nullptr ? owner->Light() : nullptr;
    PresentBoxCamera* rig = owner != nullptr ? owner->Camera() : nullptr;
    PresentBoxCanvas* canvas = owner != nullptr ? owner->Canvas() : nullptr;
    // Without a light or rig the sequence ends here, leaving the white hero visible and the
    // buttons untouched.
    if (light == nullptr || rig == nullptr) {
        co_return;
    }
    const float startLight = light->LightValue();
    const Engine::Vector3 defaultOrbit = rig->DefaultViewOrbit;
    const Engine::Vector3 defaultPosition = rig->DefaultViewPosition;
    const float defaultDistance = rig->DefaultDistance;
    // Only the x angle is levelled to 0; the default y and z angles are kept.
    const Engine::Vector3 darkOrbit(0.0f, defaultOrbit.y, defaultOrbit.z);
    const Engine::Vector3 darkPosition(defaultPosition.x, kDarkHeight, defaultPosition.z);
    const auto dark = BoxSceneMotion::Timeline::From(Engine::Time::time(), kDarkDuration);
    while (Engine::Time::time() < dark.end) {
        const float g = EaseInOut(dark.Fraction(Engine::Time::time()));
        const float k = 1.0f - g;
        if (clothing != nullptr) {
            clothing->SetColor(Grey(k));
        }
        if (body != nullptr) {
            body->SetColor(EMISSION, Grey(k));
        }
        // Goes from the current light value to -1: from 0.5, halfway through (g = 0.5), it is 0.5
        // + 0.5 * -1.5 = -0.25.
        light->SetLightValue(startLight + g * (-1.0f - startLight));
        light->SetLightSpritesAlpha(g);
        rig->SetDistance(defaultDistance + g * (kDarkDistance - defaultDistance));
        rig->SetViewOrbit(LerpVector(defaultOrbit, darkOrbit, g));
        // From where the rig is now, so it eases in.
        rig->SetViewPosition(LerpVector(rig->ViewPosition(), darkPosition, g));
        co_await Engine::NextFrame{};
    }
    // The loop can leave before a frame with g at exactly 1, so the end values are set here.
    if (clothing != nullptr) {
        clothing->SetColor(kBlack);
    }
    if (body != nullptr) {
        body->SetColor(EMISSION, kBlack);
    }
    light->SetLightValue(-1.0f);
    const float darkMoment = Engine::Time::time();

    // Any finger counts here, also one that has been resting.
    while (!IsAnyScenePress()) {
        // A press within the first 1.5 seconds of darkness skips the hint altogether.
        if (canvas != nullptr && Engine::Time::time() - darkMoment > kTapHintAfterDark) {
            canvas->SetTapHint(true);
        }
        co_await Engine::NextFrame{};
    }
    if (canvas != nullptr) {
        canvas->SetTapHint(false);
        // The callback runs after a delay, so it holds a Ref and checks it again instead of
        // keeping a raw pointer to the card.
        Engine::Ref<UI::UIAutonomeElement> card = canvas->topLeft;
        SharedUtility::TaskMaster::AddDelayed(
            [card] {
                if (UI::UIAutonomeElement* shown = card.Get(); shown != nullptr) {
                    shown->Show();
                }
            },
            kCardDelay);
    }
    UI::UIVibration::Vibrate(Game::HapticPattern::LightImpact);
    // Turns 20 degrees from the dark orbit: a default y of 30 becomes 10.
    const Engine::Vector3 litOrbit(0.0f, darkOrbit.y + kLitOrbitTurn, darkOrbit.z);
    const Engine::Vector3 litPosition(defaultPosition.x, kLitHeight, defaultPosition.z);
    const auto lit = BoxSceneMotion::Timeline::From(Engine::Time::time(), kLightDuration);
    while (Engine::Time::time() < lit.end) {
        const float h = EaseInOut(lit.Fraction(Engine::Time::time()));
        if (clothing != nullptr) {
            // Alpha starts at 1, as in the black silhouette, and moves to the default: for a
            // default of 0.6 it is 0.8 at h = 0.5.
            clothing->SetColor(Engine::Color(h * defaultClothing.r, h * defaultClothing.g,
                                             h * defaultClothing.b, 1.0f + h * (defaultClothing.a - 1.0f)));
        }
        if (body != nullptr) {
            // Emission stays black from the dark phase, so the body returns through its base
            // colour alone.
            body->SetColor(LerpColor(kBlack, defaultBody, h));
        }
        // Rises from -1 to 0.2, passing -0.4 at h = 0.5.
        light->SetLightValue(1.2f * h - 1.0f);
        light->SetLightSpritesAlpha(1.0f - h);
        // Starts at the dark phase's target distance, so the move continues from there: 4 to 2.2,
        // with 3.1 halfway.
        rig->SetDistance(kDarkDistance + h * (kLitDistance - kDarkDistance));
        rig->SetViewOrbit(LerpVector(darkOrbit, litOrbit, h));
        rig->SetViewPosition(LerpVector(darkPosition, litPosition, h));
        co_await Engine::NextFrame{};
    }
    if (clothing != nullptr) {
        // Restores the exact saved colours, whatever fraction the last frame reached.
        clothing->SetColor(defaultClothing);
    }
    if (body != nullptr) {
        body->SetColor(defaultBody);
    }
    co_await Engine::WaitForSeconds{kSelectDelay};

    if (canvas != nullptr && canvas->bottomMidButton != nullptr) {
        if (UI::LocalizedText* label = canvas->bottomMidButtonLabel.Get(); label != nullptr) {
            label->SetTextValue(Translate(UI::LoKeys::Select));
        }
        // Cleared before adding, so repeated reveals do not stack handlers and one click runs one.
        canvas->bottomMidButton->onClickEvent.Clear();
        canvas->bottomMidButton->onClickEvent += [this] { OnSelectClicked(); };
        canvas->bottomMidButton->gameObject()->SetActive(true);
    }
    // Counted from when "Select" appears, so "Ok" follows about 2.5 seconds after the lighting
    // ends.
    co_await Engine::WaitForSeconds{kOkDelay};

    if (canvas != nullptr && canvas->bottomRightButton != nullptr) {
        if (UI::LocalizedText* label = canvas->bottomRightButtonLabel.Get(); label != nullptr) {
            label->SetTextValue(Translate(UI::LoKeys::Ok));
        }
        canvas->bottomRightButton->onClickEvent.Clear();
        // The handler keeps its own Ref and resolves it on the click, so a click after the scene
        // is gone does nothing.
        Engine::Ref<PresentBoxScene> closing = scene;
        canvas->bottomRightButton->onClickEvent += [closing] {
            if (PresentBoxScene* shown = closing.Get(); shown != nullptr) {
                shown->Finish();
            }
        };
        canvas->bottomRightButton->gameObject()->SetActive(true);
    }
}

void PresentBoxHero::OnSelectClicked() {
    // The reward presentation is not in the menu yet, so no reward description is ever on screen: the
    // button only closes, and the selected hero stays as it was.
    if (PresentBoxScene* owner = scene.Get(); owner != nullptr) {
        owner->Finish();
    }
}

} // namespace Vorn::Game::Menu
