// The pick-hero scene: three standing heroes fading to silhouettes, a hero's button lighting it up and
// showing the pick and info buttons, the pick handing the id back, and the arena hidden meanwhile.
#include "ShowcaseWorld.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/VideoPlayer.h"
#include "foundation/assets/UIVideoPlayer.h"
#include "menu/MenuNavigation.h"
#include "menu/MenuRegistration.h"
#include "menu/UIVideoDescriptionPopUp.h"
#include "menu/scenes/PickHeroScene.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIButton.h"
#include "ui/UICanvas.h"
#include "ui/UIElement.h"
#include "ui/UITypes.h"
#include "ui/localization/LocalizationTypes.h"
#include "ui/sound/SoundTypesRegistration.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {
namespace {

using Testing::ShowcaseWorld;

// Tests address the heroes by index, so the order matters: Activate(1) means h_shark and
// buttons[2] means h_wolf.
const std::vector<std::string> kFirstHeroes{"h_panda", "h_shark", "h_wolf"};

// The constructor sets up what the tests share: registered types, a menu camera to watch and the
// localization prefab. The arena and the popup are extras, and the tests that need one build it
// before they call Create, so that it is already there when the scene opens.
class PickHeroSceneTest : public ::testing::Test {
protected:
    PickHeroSceneTest() {
        // Registration comes first so that the component types are known by the time the prefab
        // below is loaded and instantiated.
        UI::RegisterLocalizationTypes();
        UI::RegisterUITypes();
        UI::RegisterSoundTypes();
        RegisterMenuTypes();
        menuCamera = Engine::GameObject::Create("MenuCamera")->AddComponent<Engine::Camera>();
        Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Localization"));
    }

    /// The menu's navigation with its arena screen, shown.
    void MakeArena() {
        auto* canvasObject = Engine::GameObject::Create("Canvas");
        // The canvas object stays inactive until its element list and the navigation's arenaUI are
        // filled in, then it is switched on as a whole. Activating it earlier would let its
        // components run with half their fields.
        canvasObject->SetActive(false);
        auto* canvas = canvasObject->AddComponent<UI::UICanvas>();
        auto* arenaObject = Engine::GameObject::Create("Arena", canvasObject->transform());
        arena = arenaObject->AddComponent<UI::UIElement>();
        arena->mID = 1;
        arena->elementName = "Arena";
        canvas->uiElements.emplace_back(arena);
        auto* navigation = canvasObject->AddComponent<MenuNavigation>();
        navigation->arenaUI = arena;
        canvasObject->SetActive(true);
        ShowcaseWorld::Run(2);
    }

    /// The main video popup, closed.
    void MakePopup() {
        auto* object = Engine::GameObject::Create("VideoPopup");
        // Built inactive for the same reason as the arena: the popup's type and player are in
        // place before anything on the object becomes active.
        object->SetActive(false);
        object->AddComponent<UI::UIAutonomeElement>();
        popup = object->AddComponent<UIVideoDescriptionPopUp>();
        popup->popUpType = UI::PopUpType::Main;
        auto* playerObject = Engine::GameObject::Create("Player", object->transform());
        video = playerObject->AddComponent<Engine::VideoPlayer>();
        popup->videoPlayer = playerObject->AddComponent<Components::UIVideoPlayer>();
        object->SetActive(true);
        ShowcaseWorld::Run(1);
    }

    // The callback stores the bare pointer, so the vector must outlive the scene's use of it. The
    // scene is fetched through Inst() because Create's own result is not used here.
    PickHeroScene* Create(std::vector<std::string>* picks) {
        PickHeroScene::Create(kFirstHeroes, [picks](std::string id) { picks->push_back(std::move(id)); });
        return PickHeroScene::Inst();
    }

    // A null reference counts as not shown, so only a true result also proves that the button
    // exists. activeSelf reads the button's own flag and says nothing about its parents.
    static bool Shown(const Engine::Ref<UI::UIAutonomeButton>& button) {
        return button != nullptr && button->gameObject()->activeSelf();
    }

    // Declared before the pointers and built before the constructor's body runs, so the world
    // exists when the first object is created. The pointers below do not own their objects; arena,
    // popup and video stay null until their Make method has run.
    ShowcaseWorld world;
    Engine::Camera* menuCamera = nullptr;
    UI::UIElement* arena = nullptr;
    UIVideoDescriptionPopUp* popup = nullptr;
    Engine::VideoPlayer* video = nullptr;
};

TEST_F(PickHeroSceneTest, AfterCreateNoHeroIsSelectedAndTheSceneCoversTheMenu) {
    std::vector<std::string> picks;
    PickHeroScene* scene = Create(&picks);
    ASSERT_NE(scene, nullptr);
    ShowcaseWorld::Run(1);
    // An index of -1 stands for no selection, which is also why both buttons must be hidden here.
    EXPECT_EQ(scene->ActiveIndex(), -1);
    EXPECT_FALSE(Shown(scene->pickButton));
    EXPECT_FALSE(Shown(scene->infoButton));
    ASSERT_EQ(scene->visualizers.size(), 3u);
    for (std::size_t i = 0; i < kFirstHeroes.size(); ++i) {
        // The visualizers keep the order of the ids handed to Create, which is what makes the
        // index a valid way to name a hero.
        EXPECT_EQ(scene->visualizers[i]->HeroId(), kFirstHeroes[i]);
    }
    EXPECT_EQ(scene->BodyMaterials().size(), 3u);
    EXPECT_EQ(scene->ClothingMaterials().size(), 3u);
    ASSERT_NE(scene->topLeft, nullptr);
    EXPECT_TRUE(scene->topLeft->IsVisible());
    // The two cameras swap: the menu's goes off while the scene's own is on. The pick test checks
    // that the menu's comes back.
    EXPECT_FALSE(menuCamera->enabled());
    ASSERT_NE(scene->Camera(), nullptr);
    EXPECT_TRUE(scene->Camera()->enabled());
}

// Each frame a colour goes a tenth of the way to its target: black for heroes not selected, its own
// colours for the selected one.
TEST_F(PickHeroSceneTest, ColoursMoveATenthOfTheWayToTheirTargetEachFrame) {
    std::vector<std::string> picks;
    PickHeroScene* scene = Create(&picks);
    ASSERT_EQ(scene->BodyMaterials().size(), 3u);
    for (const auto& [material, color] : scene->BodyMaterials()) {
        // Painting the bodies white gives a known start. With black as the target, one step gives
        // 1 + (0 - 1) x 0.1 = 0.9, while alpha stays at 1 because the target is opaque.
        material->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
    ShowcaseWorld::Run(1);
    for (const auto& [material, color] : scene->BodyMaterials()) {
        EXPECT_FLOAT_EQ(material->color().r, 0.9f);
        EXPECT_FLOAT_EQ(material->color().a, 1.0f);
    }
    scene->Activate(1);
    // Read after Activate but before the next step, so it is exactly the value that step starts
    // from. In each pair, first is the live material and second the hero's own colour.
    const Engine::Color before = scene->BodyMaterials()[1].first->color();
    const Engine::Color own = scene->BodyMaterials()[1].second;
    ShowcaseWorld::Run(1);
    EXPECT_FLOAT_EQ(scene->BodyMaterials()[1].first->color().g, before.g + (own.g - before.g) * 0.1f);
    // Hero 0 is still heading for black, so its second step takes a tenth off 0.9: 0.9 x 0.9 =
    // 0.81.
    EXPECT_FLOAT_EQ(scene->BodyMaterials()[0].first->color().r, 0.81f);
    // Over many frames the selected hero comes back to its colours, the others to black.
    ShowcaseWorld::Run(120);
    // After 120 steps about 0.9^120, or 0.000003, of the distance is left, far inside the 0.001
    // tolerance.
    EXPECT_NEAR(scene->BodyMaterials()[1].first->color().r, own.r, 0.001f);
    EXPECT_NEAR(scene->BodyMaterials()[2].first->color().r, 0.0f, 0.001f);
    EXPECT_NEAR(scene->ClothingMaterials()[0].first->color().g, 0.0f, 0.001f);
}

TEST_F(PickHeroSceneTest, ASecondCreateReusesTheSceneWithOneSetOfListenersAndKeepsTheSelection) {
    std::vector<std::string> picks;
    PickHeroScene* scene = Create(&picks);
    // Pressing the button rather than calling Activate also tests that the button's listener is
    // wired to the right index.
    scene->buttons[2]->Press();
    ShowcaseWorld::Run(1);
    ASSERT_EQ(scene->ActiveIndex(), 2);
    EXPECT_TRUE(Shown(scene->pickButton));
    EXPECT_TRUE(Shown(scene->infoButton));
    std::vector<std::string> laterPicks;
    PickHeroScene::Create(kFirstHeroes,
                          [&laterPicks](std::string id) { laterPicks.push_back(std::move(id)); });
    EXPECT_EQ(PickHeroScene::Inst(), scene);
    EXPECT_EQ(scene->ActiveIndex(), 2);
    EXPECT_EQ(scene->BodyMaterials().size(), 3u);
    for (const auto& button : scene->buttons) {
        // A count of 1 shows that the second Create did not stack another listener on the first.
        // With two, a single press would run the handler twice.
        EXPECT_EQ(button->onClickEvent.Count(), 1u);
    }
    EXPECT_EQ(scene->pickButton->onClickEvent.Count(), 1u);
    EXPECT_EQ(scene->infoButton->onClickEvent.Count(), 1u);
    // Both callers hear of the pick, the earlier first.
    scene->pickButton->Press();
    ShowcaseWorld::Run(1);
    EXPECT_EQ(picks, std::vector<std::string>{"h_wolf"});
    EXPECT_EQ(laterPicks, std::vector<std::string>{"h_wolf"});
}

TEST_F(PickHeroSceneTest, ThePickHandsTheSelectedIdBackAndGivesTheMenuBack) {
    MakeArena();
    ASSERT_TRUE(arena->IsVisible());
    std::vector<std::string> picks;
    PickHeroScene* scene = Create(&picks);
    ShowcaseWorld::Run(2);
    EXPECT_FALSE(arena->IsVisible());
    // The scene pointer must not be used once the object is destroyed, but this reference then
    // compares equal to null, so it can still be checked afterwards.
    Engine::Ref<Engine::GameObject> sceneObject = scene->gameObject();
    scene->Activate(1);
    scene->pickButton->Press();
    // The id arrives during Press itself, with no step in between. The removal of the scene and
    // the return of the arena are checked two steps later.
    EXPECT_EQ(picks, std::vector<std::string>{"h_shark"});
    ShowcaseWorld::Run(2);
    EXPECT_EQ(sceneObject, nullptr);
    EXPECT_TRUE(arena->IsVisible());
    EXPECT_TRUE(menuCamera->enabled());
    EXPECT_EQ(PickHeroScene::Inst(), nullptr);
}

// The stand-in catalog lists no Super: the popup opens without a video or a description.
TEST_F(PickHeroSceneTest, InfoForAHeroWithoutASuperOpensThePopupWithoutVideo) {
    MakePopup();
    std::vector<std::string> picks;
    PickHeroScene* scene = Create(&picks);
    scene->Activate(0);
    // Capturing starts after the scene is built, so only messages from the press and the step
    // after it can fail the test.
    Engine::Testing::LogCapture log;
    scene->infoButton->Press();
    ShowcaseWorld::Run(1);
    EXPECT_TRUE(popup->IsOpen());
    // Without a video the player's object is switched off while the popup around it still opens.
    EXPECT_FALSE(video->gameObject()->activeSelf());
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
}

} // namespace
} // namespace Vorn::Game::Menu
