/*
 * Backs the localisation tests with an engine, a data folder, label builders and an event counter.
 * The constructor sets the folder and registers the types before a test body runs. Start then
 * creates the singleton that Asset dereferences, so Asset needs a Start before it, and another one
 * after Restart. The built labels stay unregistered and undrawn until a test registers or
 * refreshes them.
 */
#pragma once
// A fresh engine and data folder per test, the authored localisation loaded from assets/Resources, and
// helpers for labels; Restart is a process end and start that keeps the data folder.

#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "engine/storage/tests/TempFolder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationEvents.h"
#include "ui/localization/LocalizationTypes.h"
#include "ui/localization/LocalizedTextMesh.h"
#include "ui/localization/LocalizedUIText.h"

#include <gtest/gtest.h>
#include <string>

namespace Vorn::UI::Testing {

/// Counts the raises of the two events while alive.
struct EventCounter {
    int languages = 0;
    int fonts = 0;
    std::string lastLanguage;
    // A null preset still counts as a raise and is recorded as an empty code.
    Engine::Action<LanguagePreset*> onLanguage{[this](LanguagePreset* preset) {
        ++languages;
        lastLanguage = preset != nullptr ? preset->Iso() : std::string();
    }};
    Engine::Action<FontPreset*> onFont{[this](FontPreset*) { ++fonts; }};

    EventCounter() {
        LocalizationEvents::OnLanguageChanged += onLanguage;
        LocalizationEvents::OnFontChanged += onFont;
    }
    // The events outlive the counter, so it has to unsubscribe or they would call into a dead
    // object.
    ~EventCounter() {
        LocalizationEvents::OnLanguageChanged -= onLanguage;
        LocalizationEvents::OnFontChanged -= onFont;
    }
    // Both actions capture `this`; a copy's actions would count into the object it was copied
    // from.
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;
};

class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() {
        Engine::Application::SetPersistentDataPath(folder.Path());
        Engine::RegisterEngineTypes();
        RegisterLocalizationTypes();
    }

    /// The localisation singleton from its authored template.
    Localization* Start() {
        auto* prefab = Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Localization");
        EXPECT_NE(prefab, nullptr);
        return Engine::Instantiate(prefab)->GetComponent<Localization>();
    }

    void Restart() {
        Engine::Application::Shutdown();
        // The path is set again after the shutdown, so the next Start finds what the previous run
        // stored.
        Engine::Application::SetPersistentDataPath(folder.Path());
    }

    static LocalizationPreset& Asset() { return *Localization::Inst()->localization; }

    /// A text-mesh label with a localised component (not registered).
    static LocalizedTextMesh* MakeMesh(const std::string& name, const std::string& key = {},
                                       Tag tag = Tag::Unassigned) {
        auto* object = Engine::GameObject::Create(name);
        auto* label = object->AddComponent<Engine::UI::Text>();
        auto* mesh = object->AddComponent<LocalizedTextMesh>();
        mesh->textMesh = label;
        mesh->localizationTag = tag;
        // The key is written straight to the field, because SetKey would draw at once.
        mesh->m_dictKey = key;
        return mesh;
    }

    static LocalizedUIText* MakeLabel(const std::string& name, const std::string& key = {}) {
        auto* object = Engine::GameObject::Create(name);
        auto* label = object->AddComponent<Engine::UI::Label>();
        auto* text = object->AddComponent<LocalizedUIText>();
        text->text = label;
        text->m_dictKey = key;
        return text;
    }

    // Members are destroyed in reverse order, so the log capture outlives the engine scope.
    Engine::Testing::LogCapture log;
    Engine::Testing::EngineScope engine;
    Engine::Testing::TempFolder folder;
};

} // namespace Vorn::UI::Testing
