/*
 * Shows arenas as pictures or text and filters the rows by the mode chosen in another dropdown.
 * Start subscribes to that dropdown and OnDestroy unsubscribes; in between, each mode change runs
 * OnSelectedEventChanged, which sets the interaction state, shows or hides rows and corrects the
 * selection. Hidden rows stay in Options, so a later mode can show them again without rebuilding
 * the list. Rows and the collapsed view share the same text and picture lookups.
 */
#include "social/widgets/DropdownSceneUI.h"

#include "engine/core/GameObject.h"
#include "match/EnumExtensions.h"
#include "menu/SpriteProvider.h"
#include "ui/localization/LocalizedScene.h"

#include <algorithm>

namespace Vorn::Game::Social {
namespace {

const Gameplay::SceneSettings* FindScene(const Gameplay::GameplaySettings* settings, const std::string& id) {
    // Absent settings and an unknown id both give null, so callers need a single check.
    return settings != nullptr ? settings->GetScene(id) : nullptr;
}

bool Supports(const Gameplay::SceneSettings& scene, const std::string& modeId) {
    return std::find(scene.supportedModes.begin(), scene.supportedModes.end(), modeId) !=
           scene.supportedModes.end();
}

/// The picture's object is shown exactly when it has one, the text's exactly when there is none.
void ShowPictureOrText(Engine::UI::Image* image, UI::LocalizedText* text,
                       std::shared_ptr<Engine::Sprite> sprite) {
    // Read before the pointer is moved into the image; after the move it may be null and the text
    // would be shown beside the picture.
    const bool hasPicture = sprite != nullptr;
    if (image != nullptr) {
        image->SetSprite(std::move(sprite));
        image->gameObject()->SetActive(hasPicture);
    }
    if (text != nullptr) {
        text->gameObject()->SetActive(!hasPicture);
    }
}

} // namespace

bool IsAllowedInRooms(const Gameplay::SceneSettings& scene) {
    // Only the Rooms bit counts: a scene disabled for Online alone is still allowed, while
    // Everywhere contains the bit and is not.
    return !Gameplay::EnumExtensions::IsFlagSet(scene.disabled, Gameplay::DisableScene::Rooms);
}

DropdownSceneUI& DropdownSceneUI::operator=(const DropdownSceneUI& other) {
    DropdownBaseUI::operator=(other);
    selectedValue = other.selectedValue;
    selectedImage = other.selectedImage;
    localizedValues = other.localizedValues;
    gameplaySettings = other.gameplaySettings;
    eventDropdown = other.eventDropdown;
    disableInteraction = other.disableInteraction;
    return *this;
}

const Engine::FieldTable& DropdownSceneUI::DesignerFields() {
    static const auto table = Engine::FieldTable(&DropdownBaseUI::DesignerFields())
                                  .Field("selectedValue", &DropdownSceneUI::selectedValue)
                                  .Field("selectedImage", &DropdownSceneUI::selectedImage)
                                  .Field("localizedValues", &DropdownSceneUI::localizedValues)
                                  .Field("gameplaySettings", &DropdownSceneUI::gameplaySettings)
                                  .Field("eventDropdown", &DropdownSceneUI::eventDropdown)
                                  .Field("disableInteraction", &DropdownSceneUI::disableInteraction);
    return table;
}

void DropdownSceneUI::Start() {
    DropdownBaseUI::Start();
    if (eventDropdown) {
        eventDropdown->OnSelectedValueChanged.Add(
            Engine::Action<std::string>::Bind<&DropdownSceneUI::OnSelectedEventChanged>(this));
        // The subscription reports later changes only, so the mode already chosen is applied once
        // by hand.
        OnSelectedEventChanged(eventDropdown->Selected());
    }
}

void DropdownSceneUI::OnDestroy() {
    DropdownBaseUI::OnDestroy();
    // The action is built again from the same method and object, which is how Remove finds the one
    // added in Start. Keep the two expressions alike, or the mode dropdown would go on calling a
    // destroyed object.
    if (eventDropdown) {
        eventDropdown->OnSelectedValueChanged.Remove(
            Engine::Action<std::string>::Bind<&DropdownSceneUI::OnSelectedEventChanged>(this));
    }
}

void DropdownSceneUI::SetOptions(const std::vector<std::string>& values) {
    DropdownBaseUI::SetOptions(values);
    // Newly made rows have not been through the mode filter yet, so it runs again once the base
    // has updated Options.
    if (eventDropdown) {
        OnSelectedEventChanged(eventDropdown->Selected());
    }
}

std::shared_ptr<Engine::Sprite> DropdownSceneUI::SceneSprite(const std::string& sceneId) const {
    const Gameplay::SceneSettings* scene = FindScene(gameplaySettings.Get(), sceneId);
    Menu::SpriteProvider* provider = Menu::SpriteProvider::Inst();
    std::shared_ptr<Engine::Sprite> sprite;
    // Designer options such as "#any_arena" have no scene settings, so they get no picture and are
    // shown as text.
    if (scene != nullptr && provider != nullptr) {
        provider->TryGetSprite(scene->id, sprite);
    }
    return sprite;
}

void DropdownSceneUI::OnSelectedChanged() {
    if (selectedValue) {
        selectedValue->SetTextValue(GetTextValue(Selected()));
    }
    ShowPictureOrText(selectedImage.Get(), selectedValue.Get(), SceneSprite(Selected()));
}

std::string DropdownSceneUI::GetTextValue(const std::string& value) const {
    std::string text;
    return TranslateLocalized(localizedValues, value, text) ? text : value;
}

void DropdownSceneUI::OnSelectedEventChanged(std::string eventId) {
    if (disableInteraction) {
        // An empty id means nothing is chosen, and a leading '#' marks a designer option such as
        // "#any_mode". Emptiness is tested first because front() must not be called on an empty
        // string.
        const bool interactable = !eventId.empty() && eventId.front() != '#';
        disableInteraction->SetInteractable(interactable);
        disableInteraction->SetBlocksRaycasts(interactable);
        disableInteraction->SetAlpha(interactable ? 1.0f : DisabledAlpha);
    }
    const Gameplay::GameplaySettings* settings = gameplaySettings.Get();
    if (settings != nullptr && settings->GetMode(eventId) != nullptr) {
        for (const auto& entry : Options) {
            if (!entry) {
                continue;
            }
            const Gameplay::SceneSettings* scene = FindScene(settings, entry->Value());
            // A row without scene settings is a designer option and stays shown for a known mode.
            // For "brawl", a scene with the Rooms flag fails the first test and one that lists
            // only "football" fails the second.
            entry->gameObject()->SetActive(scene == nullptr ||
                                           (IsAllowedInRooms(*scene) && Supports(*scene, eventId)));
        }
        const Gameplay::SceneSettings* selected = FindScene(settings, Selected());
        // A selected designer option has no scene settings and is therefore kept under a known
        // mode.
        if (selected != nullptr && !Supports(*selected, eventId)) {
            for (const auto& entry : Options) {
                // Relies on the loop above having set the visibility: the first row still active,
                // in option order, becomes the selection. If no row is active the selection stays.
                if (entry && entry->gameObject()->activeSelf()) {
                    Select(entry->Value());
                    break;
                }
            }
        }
        return;
    }
    // Without a known mode the selection falls back to the first default option, or to none when
    // there are no defaults.
    SetSelected(defaultOptions.empty() ? std::string() : defaultOptions.front());
    for (const auto& entry : Options) {
        if (entry) {
            entry->gameObject()->SetActive(!entry->Value().empty() && entry->Value().front() == '#');
        }
    }
}

DropdownSceneEntryUI& DropdownSceneEntryUI::operator=(const DropdownSceneEntryUI& other) {
    DropdownBaseEntryUI::operator=(other);
    text = other.text;
    sceneImage = other.sceneImage;
    dropdown = other.dropdown;
    return *this;
}

const Engine::FieldTable& DropdownSceneEntryUI::DesignerFields() {
    static const auto table = Engine::FieldTable(&DropdownBaseEntryUI::DesignerFields())
                                  .Field("text", &DropdownSceneEntryUI::text)
                                  .Field("sceneImage", &DropdownSceneEntryUI::sceneImage)
                                  .Field("dropdown", &DropdownSceneEntryUI::dropdown);
    return table;
}

void DropdownSceneEntryUI::Awake() {
    DropdownBaseEntryUI::Awake();
    if (UI::LocalizedScene* localization = UI::LocalizedScene::Instance(); localization && text) {
        localization->Register(text.Get());
    }
}

void DropdownSceneEntryUI::OnValueChanged() {
    if (text) {
        // The text is set even if the picture then hides it, so it is up to date whenever it is
        // shown.
        text->SetTextValue(dropdown ? dropdown->GetTextValue(Value()) : Value());
    }
    ShowPictureOrText(sceneImage.Get(), text.Get(), dropdown ? dropdown->SceneSprite(Value()) : nullptr);
}

} // namespace Vorn::Game::Social
