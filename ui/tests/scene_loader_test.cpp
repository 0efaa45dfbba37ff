// The scene loader and the authored loading window: a request announces the change, shows the window at
// one half and loads 0.2 s later; every completed load hides the window again.
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/storage/GraphicsSettings.h"
#include "ui/UIButton.h"
#include "ui/UILoadingWindow.h"
#include "ui/UISceneLoader.h"
#include "ui/UITypes.h"
#include "ui/localization/tests/LocalizationFixture.h"

#include <optional>
#include <string>
#include <vector>

namespace Vorn::UI::Testing {
namespace {

// Fixture for the window tests. The build list, the active scene and the OnSceneLoading event are
// static, so whatever is set up here is shared with the engine and the loader rather than passed
// to them.
class SceneLoaderTest : public LocalizationTest {
protected:
    // Members are initialised before a constructor body runs, so onLoading is ready to be added
    // here although it is declared last.
    SceneLoaderTest() {
        Start();
        RegisterUITypes();
        // The scene is built by code, so loading it needs no scene asset.
        Engine::SceneManager::AddToBuild("Second", Engine::SceneManager::Builder([](Engine::Scene) {
                                             Engine::GameObject::Create("SecondMarker");
                                         }));
        UISceneLoader::OnSceneLoading.Add(onLoading);
    }
    // The build list is static. Without this, Second would stay registered for whatever test runs
    // next.
    ~SceneLoaderTest() override { Engine::SceneManager::ClearBuild(); }

    /// The authored window, kept across loads as the persistence root keeps it.
    UILoadingWindow* MakeWindow() {
        const auto* prefab = Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/LoadingWindow");
        EXPECT_NE(prefab, nullptr);
        // EXPECT_NE does not leave the function and ASSERT_NE cannot be used where a value is
        // returned, so the failure goes back as a null pointer, which callers assert on.
        if (prefab == nullptr) {
            return nullptr;
        }
        Engine::GameObject* copy = Engine::Instantiate(prefab);
        Engine::Object::DontDestroyOnLoad(copy);
        return copy->GetComponent<UILoadingWindow>();
    }

    // The loader is created in the starting scene and marked to survive the load, so it is not
    // destroyed together with that scene.
    static UISceneLoader* MakeLoader() {
        auto* object = Engine::GameObject::Create("SceneLoader");
        Engine::Object::DontDestroyOnLoad(object);
        return object->AddComponent<UISceneLoader>();
    }

    static std::string ActiveScene() { return Engine::SceneManager::GetActiveScene().name(); }
    static float Bar(const UILoadingWindow& window) { return window.progressSlider->slider->value(); }
    static bool ScreenShown(const UILoadingWindow& window) { return window.loadingScreen->IsVisible(); }

    std::vector<std::string> announced;
    // The lambda writes through this, so the handler is usable just as long as the fixture object
    // lives.
    Engine::Action<std::string> onLoading{[this](std::string name) { announced.push_back(name); }};
};

// Drives the whole path from a pointer click to the finished load. What is expected straight after
// the click must happen inside the click itself, since no frame is stepped in between.
TEST_F(SceneLoaderTest, APressedLoadShowsTheWindowLoadsLaterAndHidesIt) {
    UILoadingWindow* window = MakeWindow();
    ASSERT_NE(window, nullptr);
    // The checks below dereference these references, so a broken prefab has to stop the test here.
    ASSERT_TRUE(window->progressSlider && window->loadingScreen && window->canvas) << "the file's references";
    MakeLoader();

    auto* events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    // Real input is ignored, which leaves the explicit Click as the sole source of pointer events.
    events->SetReadsInput(false);
    Engine::Object::DontDestroyOnLoad(events->gameObject());
    auto* screenObject = Engine::GameObject::Create("Screen");
    auto* screen = screenObject->AddComponent<Engine::UI::Canvas>();
    screenObject->AddComponent<Engine::UI::GraphicRaycaster>();
    auto* rect = Engine::UI::RectTransform::Create("Play", screen->rectTransform());
    // Anchors and pivot sit in the corner and the size is 100 by 100, so the button spans 0 to 100
    // on both axes and a click at 50, 50 lands in its middle.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({100, 100});
    rect->gameObject()->AddComponent<Engine::UI::Image>();
    auto* button = rect->gameObject()->AddComponent<UIAutonomeButton>();
    int completed = 0;
    button->onClickEvent.Add([&completed] {
        // The callback runs during a later step, so completed is captured by reference and must
        // outlive the stepping below.
        UISceneLoader::LoadScene("Second", Engine::Action<>([&completed] { ++completed; }));
    });
    Engine::Application::Step(0.02f);

    events->Click({50, 50});
    EXPECT_EQ(announced, (std::vector<std::string>{"Second"}));
    EXPECT_TRUE(UISceneLoader::IsLoading());
    EXPECT_TRUE(window->IsVisible());
    EXPECT_TRUE(window->canvas->enabled());
    EXPECT_TRUE(ScreenShown(*window));
    EXPECT_FLOAT_EQ(Bar(*window), 0.5f);

    // Three steps of 0.05 s make 0.15 s, short of the 0.2 s wait.
    Engine::Application::StepFor(0.15f, 0.05f);
    EXPECT_NE(ActiveScene(), "Second") << "still within the 0.2 s";
    EXPECT_TRUE(window->IsVisible());
    EXPECT_EQ(window->loadingScreen->transform()
                  ->Find("Title")
                  ->gameObject()
                  ->GetComponent<LocalizedUIText>()
                  ->GetTextValue(),
              "Loading...");

    // Brings the total to 0.25 s, past the wait, so the load has run and the window is hidden and
    // its bar back at zero.
    Engine::Application::StepFor(0.1f, 0.05f);
    EXPECT_EQ(ActiveScene(), "Second");
    EXPECT_FALSE(UISceneLoader::IsLoading());
    EXPECT_FALSE(window->IsVisible());
    EXPECT_FALSE(window->canvas->enabled());
    EXPECT_FLOAT_EQ(Bar(*window), 0.0f);
    Engine::Application::StepFor(0.1f, 0.05f);
    EXPECT_EQ(completed, 1) << "the callback, a frame after the load began";
}

TEST_F(SceneLoaderTest, WithoutAWindowARequestIsOnlyAnnounced) {
    MakeLoader();
    const std::string before = ActiveScene();
    // An empty name is dropped before the announcement, so neither the event nor the loading flag
    // is touched.
    UISceneLoader::LoadScene("");
    EXPECT_TRUE(announced.empty()) << "an empty name does nothing";
    EXPECT_FALSE(UISceneLoader::IsLoading());

    UISceneLoader::LoadScene("Second");
    // One second is five times the normal wait. The scene still does not change, because no window
    // exists to carry the request on, and IsLoading stays true.
    Engine::Application::StepFor(1.0f, 0.1f);
    EXPECT_EQ(announced, (std::vector<std::string>{"Second"}));
    EXPECT_TRUE(UISceneLoader::IsLoading());
    EXPECT_EQ(ActiveScene(), before);
}

TEST_F(SceneLoaderTest, ALoadByOtherCodeClearsLoadingAndHidesTheWindow) {
    UILoadingWindow* window = MakeWindow();
    ASSERT_NE(window, nullptr);
    MakeLoader();
    UISceneLoader::LoadScene("Missing"); // announced; the engine refuses the unknown name
    {
        Engine::Testing::LogCapture errors;
        // 0.3 s exceeds the 0.2 s wait, so the refused load happens while the capture is in place.
        Engine::Application::StepFor(0.3f, 0.05f);
    }
    // A refused load does not reset the flag. It stays set until some load completes.
    EXPECT_TRUE(UISceneLoader::IsLoading());
    // Sets a tip so that the checks at the end can tell that hiding also clears its key and
    // switches its object off.
    window->ShowTip("#loading");
    // Goes straight to the engine, past UISceneLoader, so the clean-up must come from the
    // completed load and not from the loader's own request.
    Engine::SceneManager::LoadScene("Second");
    Engine::Application::Step(0.02f);
    EXPECT_EQ(ActiveScene(), "Second");
    EXPECT_FALSE(UISceneLoader::IsLoading());
    EXPECT_FALSE(window->IsVisible());
    EXPECT_FALSE(window->tipsText->gameObject()->activeSelf());
    EXPECT_TRUE(window->tipsText->DictKey().empty());
}

TEST_F(SceneLoaderTest, NearlyDoneProgressNeverBringsTheScreenBack) {
    UILoadingWindow* window = MakeWindow();
    ASSERT_NE(window, nullptr);
    struct Case {
        float progress;
        bool shown;
    };
    // 0.99 itself already counts as nearly done, while 0.5 shows the screen. The bar takes the
    // value in all three cases, shown or not.
    for (const Case c : {Case{0.995f, false}, Case{0.99f, false}, Case{0.5f, true}}) {
        window->Hide();
        Engine::Application::StepFor(0.5f, 0.1f);
        ASSERT_FALSE(ScreenShown(*window));
        // With false the bar jumps to the value, so it can be read without a step.
        window->SetProgress(c.progress, false);
        EXPECT_EQ(ScreenShown(*window), c.shown) << c.progress;
        EXPECT_FLOAT_EQ(Bar(*window), c.progress);
    }
    // The last case left the bar at 0.5. The move to 0.6 takes 0.05 s, so a single step of 0.02 s
    // must find the bar strictly between the two.
    window->SetProgress(0.6f, true); // a tenth of the range: a tenth of the file's 0.5 s
    Engine::Application::Step(0.02f);
    EXPECT_GT(Bar(*window), 0.5f);
    EXPECT_LT(Bar(*window), 0.6f) << "tweened";
    // Hides while the tween is still running. A surviving tween would move the bar off zero during
    // the next 0.5 s.
    window->Hide();
    Engine::Application::StepFor(0.5f, 0.05f);
    EXPECT_FLOAT_EQ(Bar(*window), 0.0f) << "the tween stopped";
}

TEST_F(SceneLoaderTest, ThePlayerIdLineShowsExactlyWhenThereIsAText) {
    UILoadingWindow* window = MakeWindow();
    ASSERT_NE(window, nullptr);
    const auto line = [window] { return window->playerIdText->gameObject()->activeSelf(); };
    // An empty string still counts as a text and keeps the line active. Just nullopt switches it
    // off.
    window->SetPlayerIDLabel(std::string());
    EXPECT_TRUE(line());
    window->SetPlayerIDLabel(std::string("ID 42"));
    EXPECT_EQ(window->playerIdText->GetTextValue(), "ID 42");
    window->SetPlayerIDLabel(std::nullopt);
    EXPECT_FALSE(line());
}

TEST_F(SceneLoaderTest, AShowWithoutCallbackStartsNoTimerAndAThrowingListenerIsLogged) {
    UILoadingWindow* window = MakeWindow();
    ASSERT_NE(window, nullptr);
    window->Show(Engine::Action<>());
    EXPECT_TRUE(window->IsVisible());
    // Longer than the 0.2 s after which a request loads, so a timer started by the empty callback
    // would have fired by now.
    Engine::Application::StepFor(0.5f, 0.1f);
    EXPECT_TRUE(window->IsVisible());

    UISceneLoader::OnSceneLoading.Add([](std::string) { throw std::runtime_error("listener"); });
    MakeLoader();
    // Earlier messages are dropped so that the count below covers the LoadScene call alone.
    log.Clear();
    UISceneLoader::LoadScene("Second");
    EXPECT_EQ(log.Messages(Engine::LogType::Exception).size(), 1u);
    Engine::Application::StepFor(0.3f, 0.05f);
    EXPECT_EQ(ActiveScene(), "Second") << "the load goes on";
}

// The name runs from after the last slash to the last dot. For a.b/c/Rooftop.x.unity the dot in
// the folder is ignored and the inner dot stays, giving Rooftop.x.
TEST(SceneLoaderStatics, TheSceneNameOfAPath) {
    struct Case {
        const char* path;
        const char* name;
    };
    for (const Case c : {Case{"Assets/Scenes/MainMenu.unity", "MainMenu"}, Case{"Arena.scene", "Arena"},
                         Case{"a.b/c/Rooftop.x.unity", "Rooftop.x"}}) {
        EXPECT_EQ(UISceneLoader::GetSceneNameFromScenePath(c.path), c.name) << c.path;
    }
}

TEST(SceneLoaderStatics, TheResolutionFollowsTheLoadersAnnouncements) {
    Engine::Testing::EngineScope engine;
    RegisterUITypes();
    // Compares addresses: the settings must hold the very event the loader raises, and registering
    // the types is enough to connect them, with no loader created.
    EXPECT_EQ(Game::GraphicsSettings::SceneLoading(), &UISceneLoader::OnSceneLoading);
}

} // namespace
} // namespace Vorn::UI::Testing
