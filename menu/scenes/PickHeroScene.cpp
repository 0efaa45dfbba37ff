/*
 * Lets the player choose one of several heroes shown as ragdolls and reports the chosen id. Create
 * makes or reuses the single scene, Init wires the buttons once, and SetUp fills the slots and
 * records the heroes' material colours. From then on the buttons change activeIndex through
 * Activate, and Update reads it every frame to fade materials toward colour or black. Pick ends
 * the scene and runs the queued callbacks; ShowInfo opens a popup and leaves the scene as it is.
 */
#include "menu/scenes/PickHeroScene.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "foundation/assets/ResourceLoading.h"
#include "foundation/tools/ToolsInvoke.h"
#include "menu/MenuNavigation.h"
#include "menu/UIVideoDescriptionPopUp.h"
#include "menu/scenes/ShowcaseRagdollVisualizer.h"
#include "models/SharedCatalog.h"
#include "models/SuperpowerConfig.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIButton.h"
#include "ui/UIElement.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizedText.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace Vorn::Game::Menu {

namespace {

constexpr const char* kSuperVideoFolder = "Videos/Superpowers/";

// Compares in lower case, so "Custom/Clothing" matches as well; a material without a shader counts
// as not clothing. The unsigned char parameter is needed because std::tolower is undefined for
// negative char values other than EOF.
bool IsClothingShader(const Engine::Material& material) {
    std::string name = material.shader() != nullptr ? material.shader()->name() : std::string();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("clothing") != std::string::npos;
}

// Covers a fixed share of the remaining distance, so the steps shrink: at rate 0.1 a channel going
// from 0 to 1 reads 0.1, 0.19, 0.271 after three calls.
Engine::Color Toward(const Engine::Color& current, const Engine::Color& target, float rate) {
    return {current.r + (target.r - current.r) * rate, current.g + (target.g - current.g) * rate,
            current.b + (target.b - current.b) * rate, current.a + (target.a - current.a) * rate};
}

// An activeIndex of -1 matches no entry, which sends every material to black. Black keeps alpha 1,
// so an opaque hero darkens without turning transparent.
void FadeToward(const std::vector<PickHeroScene::MaterialColor>& entries, int activeIndex) {
    const Engine::Color black(0.0f, 0.0f, 0.0f, 1.0f);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [material, color] = entries[i];
        if (material != nullptr) {
            const Engine::Color& target = static_cast<int>(i) == activeIndex ? color : black;
            material->SetColor(Toward(material->color(), target, PickHeroScene::HIGHLIGHT_RATE));
        }
    }
}

} // namespace

const Engine::FieldTable& PickHeroScene::DesignerFields() {
    using C = PickHeroScene;
    static const auto table = Engine::FieldTable()
                                  .Field("visualizers", &C::visualizers)
                                  .Field("buttons", &C::buttons)
                                  .Field("pickButton", &C::pickButton)
                                  .Field("infoButton", &C::infoButton)
                                  .Field("topLeft", &C::topLeft);
    return table;
}

Engine::Camera* PickHeroScene::Camera() const {
    return camera.Get();
}

void PickHeroScene::Create(const std::vector<std::string>& ids, Engine::Action<std::string> callback) {
    PickHeroScene* scene = Inst();
    // A scene already on its way out can't be reused, so it counts as absent and a fresh one is
    // made.
    if (scene != nullptr && scene->IsBeingDestroyed()) {
        scene = nullptr;
    }
    if (scene == nullptr) {
        auto* source = Engine::Resources::Load<PickHeroScene>(RESOURCE_PATH);
        if (source == nullptr) {
            Engine::Debug::LogError(std::string("Unable to load the pick-hero scene ") + RESOURCE_PATH);
            return;
        }
        scene = Engine::Instantiate(source->gameObject())->GetComponent<PickHeroScene>();
        scene->Init();
    }
    // An earlier caller still waits for its pick: its callback is kept and runs first.
    if (callback) {
        scene->onFinishedCallbacks.push_back(std::move(callback));
    }
    scene->SetUp(ids);
}

// Runs on each successful Create, also for a scene already on screen, so both material lists are
// rebuilt from nothing rather than appended to.
void PickHeroScene::SetUp(const std::vector<std::string>& ids) {
    heroIds = ids;
    SetVisibility(true);
    bodyMaterials.clear();
    clothingMaterials.clear();
    bodyMaterials.reserve(3);
    clothingMaterials.reserve(3);
    for (std::size_t i = 0; i < heroIds.size(); ++i) {
        // An id beyond the last slot gets null here and is logged and skipped; the remaining ids
        // are still handled.
        ShowcaseRagdollVisualizer* visualizer = i < visualizers.size() ? visualizers[i].Get() : nullptr;
        if (visualizer == nullptr) {
            Engine::Debug::LogError("No hero slot for " + heroIds[i]);
            continue;
        }
        visualizer->Create(heroIds[i]);
        visualizer->SetVisibility(true);
        auto* renderer = visualizer->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
        if (renderer == nullptr) {
            continue;
        }
        std::shared_ptr<Engine::Material> body;
        std::shared_ptr<Engine::Material> clothing;
        for (const auto& material : renderer->materials()) {
            if (material == nullptr) {
                continue;
            }
            if (IsClothingShader(*material)) {
                // The first material of each kind wins: from skin, clothing A, clothing B the body
                // is skin and the clothing is A.
                clothing = clothing != nullptr ? clothing : material;
            } else {
                body = body != nullptr ? body : material;
            }
        }
        if (body != nullptr) {
            // The colour is stored beside the material because Update overwrites the material's
            // own; this copy is what a selected hero fades back to.
            bodyMaterials.emplace_back(body, body->color());
        }
        if (clothing != nullptr) {
            clothingMaterials.emplace_back(clothing, clothing->color());
        }
    }
}

void PickHeroScene::Init() {
    // A second pass would add every listener again, and one click would then act twice.
    if (inited) {
        return;
    }
    camera = gameObject()->GetComponentInChildren<Engine::Camera>(true);
    canvas = gameObject()->GetComponentInChildren<Engine::UI::Canvas>(true);
    cover.Find(camera.Get());
    for (UI::LocalizedText* text : gameObject()->GetComponentsInChildren<UI::LocalizedText>(true)) {
        text->Refresh();
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (UI::UIAutonomeButton* button = buttons[i].Get(); button != nullptr) {
            const int index = static_cast<int>(i);
            // The index is captured by value, so each button keeps its own number.
            button->onClickEvent += [this, index] { Activate(index); };
        }
    }
    if (pickButton != nullptr) {
        pickButton->onClickEvent += [this] { Pick(); };
    }
    if (infoButton != nullptr) {
        infoButton->onClickEvent += [this] { ShowInfo(); };
    }
    Activate(-1);
    inited = true;
}

void PickHeroScene::Activate(int index) {
    activeIndex = index;
    for (const auto& button : {pickButton, infoButton}) {
        if (button != nullptr) {
            button->gameObject()->SetActive(index >= 0);
        }
    }
}

// The arena screen of the menu goes the opposite way to the scene. Without a navigation object or
// an arena screen that step is skipped.
void PickHeroScene::SetVisibility(bool visible) {
    gameObject()->SetActive(visible);
    cover.SetSceneShown(visible);
    if (camera != nullptr) {
        camera->SetEnabled(visible);
    }
    if (MenuNavigation* navigation = MenuNavigation::Inst(); navigation != nullptr) {
        if (UI::UIElement* arena = navigation->arenaUI.Get(); arena != nullptr) {
            if (visible) {
                arena->Hide();
            } else {
                arena->Show();
            }
        }
    }
}

void PickHeroScene::Pick() {
    if (IsBeingDestroyed()) {
        return;
    }
    SetVisibility(false);
    // Unbinding before the callbacks run lets one of them call Create and get a new scene instead
    // of this one.
    Unbind();
    Engine::Object::Destroy(gameObject());
    // Nothing selected, or an index without a hero, yields an empty string: with two ids, index 2
    // fails the size check.
    const std::string picked = activeIndex >= 0 && static_cast<std::size_t>(activeIndex) < heroIds.size()
                                   ? heroIds[static_cast<std::size_t>(activeIndex)]
                                   : std::string();
    // Moved to a local so that the loop doesn't walk a member of a scene already marked for
    // destruction.
    std::vector<Engine::Action<std::string>> callbacks = std::move(onFinishedCallbacks);
    onFinishedCallbacks.clear();
    for (const auto& callback : callbacks) {
        SharedUtility::Tools::SafeInvoke(callback, picked);
    }
}

void PickHeroScene::ShowInfo() {
    UIVideoDescriptionPopUp* popup = UIVideoDescriptionPopUp::Main();
    if (popup == nullptr || activeIndex < 0 || static_cast<std::size_t>(activeIndex) >= heroIds.size()) {
        return;
    }
    const auto catalog = Lumio::Shared::Models::SharedCatalog::Current();
    const Lumio::Shared::Models::ProgressiveSuperpower* super = nullptr;
    // The conditions run in order, so the hero pointer and its list are tested before front() is
    // reached. The super pointer refers into the catalog's data and owns nothing.
    if (const auto hero = catalog->Heroes.find(heroIds[static_cast<std::size_t>(activeIndex)]);
        hero != catalog->Heroes.end() && hero->second != nullptr &&
        !hero->second->customData.superpower.empty()) {
        super = &hero->second->customData.superpower.front();
    }
    popup->Clear();
    popup->SetTitleValue("");
    // A hero without a Super (the stand-in catalog lists none) opens the popup without video or text.
    if (super != nullptr) {
        popup->SetDescription(UI::Localization::Translate(super->localizedDescription));
        if (super->config != nullptr) {
            popup->SetVideo(SharedUtility::ResourceLoading<Engine::VideoClip>::Load(kSuperVideoFolder +
                                                                                    super->config->id));
        } else {
            // A Super without a config still shows its description, with the video cleared.
            popup->SetVideo(std::shared_ptr<Engine::VideoClip>());
        }
    } else {
        popup->SetDescription("");
        popup->SetVideo(std::shared_ptr<Engine::VideoClip>());
    }
    popup->AddCloseButtons({});
    popup->Open();
}

void PickHeroScene::Start() {
    if (UI::UIAutonomeElement* panel = topLeft.Get(); panel != nullptr) {
        panel->Show();
    }
}

void PickHeroScene::Update() {
    FadeToward(bodyMaterials, activeIndex);
    FadeToward(clothingMaterials, activeIndex);
}

} // namespace Vorn::Game::Menu
