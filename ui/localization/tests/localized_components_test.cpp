// Localised labels and sprites with their registries: drawing, alignment codes, fonts, registration
// rules, listener walks that change the lists, and the one-shot screen helpers.
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/localization/LocalizationOrder.h"
#include "ui/localization/LocalizedMultiScene.h"
#include "ui/localization/LocalizedScene.h"
#include "ui/localization/LocalizedScreenHelpers.h"
#include "ui/localization/LocalizedSprite.h"
#include "ui/localization/tests/LocalizationFixture.h"

#include <functional>
#include <gmock/gmock.h>

namespace Vorn::UI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A plain localised label that runs a probe before drawing.
class ProbeText : public LocalizedUIText {
    ENGINE_TYPE("Tests.ProbeText")
public:
    std::function<void()> probe;
    int draws = 0;
    void OnLanguageChanged(LanguagePreset* language) override {
        // Counted before the probe runs, so a call whose probe throws is still counted.
        ++draws;
        if (probe) {
            probe();
        }
        // Not reached when the probe throws; the label then keeps its old text.
        LocalizedUIText::OnLanguageChanged(language);
    }
};

// The key is set without drawing, so a probe's first counted draw is the one made by Register.
ProbeText* MakeProbe(const std::string& name, const std::string& key) {
    auto* object = Engine::GameObject::Create(name);
    auto* probe = object->AddComponent<ProbeText>();
    probe->text = object->AddComponent<Engine::UI::Label>();
    probe->m_dictKey = key;
    return probe;
}

TEST_F(LocalizationTest, TheNineAlignmentPointsMapToTheLabelCodesBothWays) {
    struct Case {
        TextAlignment point;
        std::int32_t code;
    };
    const Case cases[] = {
        {TextAlignment::UpperLeft, 257},     {TextAlignment::UpperCenter, 258},
        {TextAlignment::UpperRight, 260},    {TextAlignment::MiddleLeft, 4097},
        {TextAlignment::MiddleCenter, 4098}, {TextAlignment::MiddleRight, 4100},
        {TextAlignment::LowerLeft, 1025},    {TextAlignment::LowerCenter, 1026},
        {TextAlignment::LowerRight, 1028},
    };
    auto* mesh = MakeMesh("Mesh");
    auto* plain = MakeLabel("Plain");
    for (const auto& c : cases) {
        mesh->SetAlignment(c.point);
        EXPECT_EQ(static_cast<std::int32_t>(mesh->TextMesh()->alignment()), c.code);
        // The code is written straight to the label, so reading is checked on its own and not
        // through what SetAlignment wrote.
        mesh->TextMesh()->SetAlignment(static_cast<Engine::UI::TextAlignment>(c.code));
        EXPECT_EQ(mesh->Alignment(), c.point) << c.code;
        plain->SetAlignment(c.point);
        EXPECT_EQ(static_cast<int>(plain->text->anchor()), static_cast<int>(c.point));
        EXPECT_EQ(plain->Alignment(), c.point);
    }
    // The label's own middle row (513) is none of the codes; values outside the nine change nothing.
    mesh->TextMesh()->SetAlignment(Engine::UI::TextAlignment::Left);
    // 513 is 512 plus 1. It shares the left bit with 257, 4097 and 1025, but 513 & 257 is only 1,
    // so no code matches in full and the default is returned.
    EXPECT_EQ(mesh->Alignment(), TextAlignment::MiddleCenter);
    // One step past each end of the range: 9 for the coded label and -1 for the plain one.
    mesh->SetAlignment(static_cast<TextAlignment>(9));
    plain->SetAlignment(static_cast<TextAlignment>(-1));
    EXPECT_EQ(mesh->TextMesh()->alignment(), Engine::UI::TextAlignment::Left);
    // LowerRight is left over from the last case of the loop.
    EXPECT_EQ(plain->Alignment(), TextAlignment::LowerRight);
}

TEST_F(LocalizationTest, RegisteredLabelsFollowLanguageAndFontSwitches) {
    Start();
    auto* mesh = MakeMesh("Title", "#OutOfCards");
    auto* plain = MakeLabel("Button", "Close");
    // Register draws at once: the checks below find text, font and material without a Refresh.
    LocalizedScene::Instance()->Register(mesh);
    LocalizedScene::Instance()->Register(plain);
    EXPECT_EQ(mesh->GetTextValue(), "Not enough cards");
    EXPECT_EQ(mesh->TextMesh()->font()->name, "LatinSans");
    EXPECT_EQ(mesh->TextMesh()->material()->name(), "LatinSans_Default");
    EXPECT_EQ(plain->GetTextValue(), "Close");

    Asset().SetLanguage("ar");
    EXPECT_EQ(mesh->GetTextValue(), "لا توجد بطاقات كافية");
    EXPECT_EQ(plain->GetTextValue(), "إغلاق");
    EXPECT_EQ(mesh->TextMesh()->font()->name, "ArabicNaskh");
    EXPECT_TRUE(mesh->TextMesh()->isRightToLeftText());

    // The change of kind applies the active preset again, which is Arabic by now, so the material
    // comes from that font's set.
    mesh->SetMaterialType(FontMaterialType::OutlineMed);
    EXPECT_EQ(mesh->TextMesh()->material()->name(), "ArabicNaskh_Outline");
    mesh->SetMaterialType(FontMaterialType::OutlineMax);
    // The Arabic preset yields no material for this kind, and the label is given null instead of
    // keeping the outline it had.
    EXPECT_EQ(mesh->TextMesh()->material(), nullptr);

    // Setting a literal clears the key, so the German switch below leaves "42" as it is.
    plain->SetTextValue("42");
    EXPECT_EQ(plain->DictKey(), "");
    Asset().SetLanguage("de");
    EXPECT_EQ(plain->GetTextValue(), "42");
    EXPECT_EQ(mesh->GetTextValue(), "Nicht genug Karten");
    // German brings the Latin preset back, and with it the left-to-right direction.
    EXPECT_FALSE(mesh->TextMesh()->isRightToLeftText());
    EXPECT_THAT(log.Messages(Engine::LogType::Error), IsEmpty());
}

TEST_F(LocalizationTest, AKeyThePackLacksIsShownAndLoggedWithTheObject) {
    Start();
    // The label is not registered; SetKey alone draws it, and the error names its game object.
    auto* mesh = MakeMesh("Banner");
    mesh->SetKey(LocalizedKey("#nothing"));
    EXPECT_EQ(mesh->GetTextValue(), "#nothing");
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                ElementsAre("Key not found : #nothing on game object : Banner"));
}

TEST_F(LocalizationTest, ATextMeshLabelReadsAnUnloadedPackItselfAndAPlainOneDoesNot) {
    Start();
    LanguagePreset* english = Localization::ActiveLanguage();
    // English stays the active language, but its pack leaves memory.
    english->Unload();
    // The plain label has to go first: the text-mesh one reads the pack into the shared preset,
    // and a plain label refreshed after that would find its text.
    auto* plain = MakeLabel("Plain", "#OutOfGems");
    plain->Refresh();
    EXPECT_EQ(plain->GetTextValue(), "#OutOfGems");
    auto* mesh = MakeMesh("Mesh", "#OutOfGems");
    mesh->Refresh();
    EXPECT_EQ(mesh->GetTextValue(), "Not enough gems");
    EXPECT_TRUE(english->IsLoaded());
}

TEST_F(LocalizationTest, APackWithoutCodeIsNotLoadedSoATextMeshLabelReadsItsFileAgain) {
    Start();
    LanguagePreset* english = Localization::ActiveLanguage();
    // The pack holds an entry but no code, and IsLoaded goes by the code. The "stale" text must
    // therefore give way to the one read from the file.
    english->languagePack = LanguagePack{"", {{"Yes", "stale"}}, {"Yes"}};
    EXPECT_FALSE(english->IsLoaded());
    auto* mesh = MakeMesh("Mesh", "Yes");
    mesh->Refresh();
    EXPECT_EQ(mesh->GetTextValue(), "Yes");
    EXPECT_EQ(english->languagePack->code, "en");
}

TEST_F(LocalizationTest, RegistrationKeepsOneEntryRefusesTheDestroyedAndTheWrongTag) {
    Start();
    auto* registry = LocalizedScene::Instance();
    EXPECT_EQ(registry->gameObject()->name(), "[LocalizedScene]");
    auto* probe = MakeProbe("Once", "Ok");
    registry->Register(probe);
    // A second registration neither adds an entry nor draws again.
    registry->Register(probe);
    EXPECT_EQ(probe->draws, 1);
    EXPECT_EQ(registry->TextListeners.listeners.size(), 1U);

    auto* gone = MakeMesh("Gone", "Ok");
    Engine::Object::DestroyImmediate(gone->gameObject());
    // The pointer is passed on after its object was destroyed; Register adds no entry for it.
    registry->Register(gone);
    EXPECT_EQ(registry->TextListeners.listeners.size(), 1U);

    // The scene registry takes tag 0 and this label has tag 1, which is the "1 != 0" of the error
    // below.
    auto* wrong = MakeMesh("Wide", "Ok", Tag::SceneIndependent);
    registry->Register(wrong);
    EXPECT_EQ(registry->TextListeners.listeners.size(), 1U);
    // A text-mesh label listens for fonts as well, so a refusal has to keep it out of both lists.
    EXPECT_EQ(registry->FontListeners.listeners.size(), 0U);
    LocalizedMultiScene::Instance()->Register(wrong);
    EXPECT_EQ(LocalizedMultiScene::Instance()->FontListeners.listeners.size(), 1U);
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                ElementsAre("[[LocalizedScene]] Invalid text tag is invalid 1 != 0 GO:Wide"));
    EXPECT_THAT(
        log.Messages(Engine::LogType::Log),
        ElementsAre("[LocalizedScene]: Singleton is created", "[LocalizedMultiScene] Singleton is created"));

    registry->Unregister(probe);
    EXPECT_TRUE(registry->TextListeners.listeners.empty());
}

TEST_F(LocalizationTest, AWalkSurvivesListenersThatThrowDestroyOrUnregisterOthers) {
    Start();
    auto* registry = LocalizedScene::Instance();
    // Called last first: d, c, b, a.
    auto* a = MakeProbe("a", "Yes");
    auto* b = MakeProbe("b", "Yes");
    auto* c = MakeProbe("c", "Yes");
    auto* d = MakeProbe("d", "Yes");
    // Registered while the probes are still empty, because Register draws and would run them.
    for (auto* probe : {a, b, c, d}) {
        registry->Register(probe);
    }
    // d is called first and takes c out of the list during the walk, before c's turn has come.
    d->probe = [&] { registry->Unregister(c); };
    b->probe = [] { throw std::runtime_error("label broke"); };
    Asset().SetLanguage("de");
    EXPECT_EQ(a->GetTextValue(), "Ja");
    EXPECT_EQ(d->GetTextValue(), "Ja");
    // This one draw dates from the registration; the walk no longer calls c.
    EXPECT_EQ(c->draws, 1);
    EXPECT_THAT(log.Messages(Engine::LogType::Exception), ElementsAre("label broke"));
    // With c gone the list holds a, b and d, so the throwing b stands at index 1 of 3.
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                ElementsAre("TextListenerCollection index: 1, total count: 3"));
    // The listener that threw is dropped, which leaves a and d.
    ASSERT_EQ(registry->TextListeners.listeners.size(), 2U);

    // A listener that destroys every other one leaves nothing behind to call.
    d->probe = [&] { Engine::Object::DestroyImmediate(a->gameObject()); };
    Asset().SetLanguage("en");
    EXPECT_EQ(d->GetTextValue(), "Yes");
    // a was destroyed before its turn, and its entry is gone once the walk is over.
    EXPECT_EQ(registry->TextListeners.listeners.size(), 1U);
}

TEST_F(LocalizationTest, ASpriteFollowsItsLanguagePairOrTheDefault) {
    Start();
    auto* object = Engine::GameObject::Create("Flag");
    auto* image = object->AddComponent<Engine::UI::Image>();
    auto* flag = object->AddComponent<LocalizedImage>();
    auto sprite = [](const std::string& name) {
        auto made = Engine::Sprite::Create(nullptr);
        made->SetName(name);
        return made;
    };
    // There is no pair for "en", so English has to use the default sprite.
    flag->sprites = {{"de", sprite("de")}, {"ar", sprite("ar")}};
    flag->defaultSprite = sprite("default");
    LocalizedScene::Instance()->Register(flag);
    // Registration already sets the sprite for the active language.
    EXPECT_EQ(image->sprite()->name(), "default");
    Asset().SetLanguage("ar");
    EXPECT_EQ(image->sprite()->name(), "ar");
    Asset().SetLanguage("de");
    EXPECT_EQ(image->sprite()->name(), "de");
    // Going back to English must restore the default and not leave the German sprite in place.
    Asset().SetLanguage("en");
    EXPECT_EQ(image->sprite()->name(), "default");
}

TEST_F(LocalizationTest, TheNextSceneGetsANewSceneRegistryWhileTheSurvivingOneKeepsItsLabels) {
    // The scene is empty, so a registry found after the load was not placed there by it.
    Engine::SceneManager::AddToBuild("Next", [](Engine::Scene) {});
    Start();
    auto* wide = MakeMesh("Wide", "Yes", Tag::SceneIndependent);
    // The label itself must outlive its scene, or the surviving registry would have nothing left
    // to keep.
    Engine::Object::DontDestroyOnLoad(wide->gameObject());
    LocalizedMultiScene::Instance()->Register(wide);
    // The reference turns false once its object is destroyed, so the old registry can be checked
    // without touching it.
    const Engine::Ref<LocalizedScene> first = LocalizedScene::Instance();
    Engine::SceneManager::LoadScene("Next");
    Engine::Application::Step(0.02f);
    EXPECT_FALSE(first);
    // The first registry logged the same line, so the log is cleared to count only the new one.
    log.Clear();
    ASSERT_NE(LocalizedScene::Instance(), nullptr);
    EXPECT_THAT(log.Messages(Engine::LogType::Log), ElementsAre("[LocalizedScene]: Singleton is created"));
    Asset().SetLanguage("de");
    EXPECT_EQ(wide->GetTextValue(), "Ja");
    EXPECT_EQ(LocalizedMultiScene::Instance()->TextListeners.listeners.size(), 1U);
}

TEST_F(LocalizationTest, ScreenHelpersRegisterByTagAndRefreshTheirList) {
    Start();
    auto* screen = Engine::GameObject::Create("Screen");
    // The screen is inactive while it is put together, so its helpers do not start before the
    // labels and the list are in place.
    screen->SetActive(false);
    auto* local = MakeMesh("Local", "Yes");
    auto* wide = MakeMesh("Wide", "No", Tag::SceneIndependent);
    local->transform()->SetParent(screen->transform());
    wide->transform()->SetParent(screen->transform());
    screen->AddComponent<RegisterLocalizedTextComponents>();
    auto* refresher = screen->AddComponent<LocalizedTextRefreshOnStart>();
    auto* stale = MakeLabel("Stale", "Skip");
    // The null second entry is reported by its index, 1, and does not keep the first from being
    // refreshed.
    refresher->texts = {stale, nullptr};
    screen->SetActive(true);
    // Both labels are registered by the activation itself, before a step runs, each with the
    // registry of its tag.
    EXPECT_EQ(LocalizedScene::Instance()->TextListeners.listeners.size(), 1U);
    EXPECT_EQ(LocalizedMultiScene::Instance()->TextListeners.listeners.size(), 1U);
    EXPECT_EQ(local->GetTextValue(), "Yes");
    // The list is checked only after a step, when the refresher has started.
    Engine::Application::Step(0.02f);
    EXPECT_EQ(stale->GetTextValue(), "Skip");
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                ElementsAre("LocalizedTextRefreshOnStart text is not found at 1"));
    // After a further step both helpers have removed themselves from the screen.
    Engine::Application::Step(0.02f);
    EXPECT_EQ(screen->GetComponent<RegisterLocalizedTextComponents>(), nullptr);
    EXPECT_EQ(screen->GetComponent<LocalizedTextRefreshOnStart>(), nullptr);
}

TEST_F(LocalizationTest, FindFromSceneListsEveryLabelOfTheTagInactiveIncluded) {
    Start();
    auto* visible = MakeMesh("Visible", "Yes");
    auto* hidden = MakeMesh("Hidden", "Yes");
    hidden->gameObject()->SetActive(false);
    MakeMesh("Wide", "Yes", Tag::SceneIndependent);
    auto* helper = MakeMesh("Helper", "Yes");
    helper->gameObject()->SetHideFlags(Engine::HideFlags::HideAndDontSave);
    TextListenerCollection texts;
    texts.FindFromScene(Tag::Unassigned);
    // Four labels exist, but "Wide" has the other tag and "Helper" is hidden by its flags, so two
    // remain, the inactive one among them.
    ASSERT_EQ(texts.listeners.size(), 2U);
    EXPECT_EQ(texts.listeners[0].Get(), visible);
    EXPECT_EQ(texts.listeners[1].Get(), hidden);
    // Destroying the object leaves its entry in the list until RemoveNullListeners takes it out.
    Engine::Object::DestroyImmediate(visible->gameObject());
    texts.RemoveNullListeners();
    EXPECT_EQ(texts.listeners.size(), 1U);
}

} // namespace
} // namespace Vorn::UI::Testing
