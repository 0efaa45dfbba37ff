// The small components: the filled bar, the vibration switch and presets, the corner count, the size
// copy, the keyboard lift and the material and sprite swappers.
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/tests/TempFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "foundation/assets/UIServices.h"
#include "foundation/storage/Haptics.h"
#include "ui/EnumExtensions.h"
#include "ui/RectSameAsTarget.h"
#include "ui/UIFilledImage.h"
#include "ui/UIKeyboardPositionAdjust.h"
#include "ui/UIMaterialSwapper.h"
#include "ui/UISpriteSwapper.h"
#include "ui/UITypes.h"
#include "ui/UIUtility.h"
#include "ui/UIVibration.h"

#include <gmock/gmock.h>

namespace Vorn::UI {
namespace {

using Engine::Vector2;
using Engine::UI::RectTransform;
using Game::HapticPattern;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Shared fixture for the tests below. gtest builds a new one for each test, so the engine scope
// and the preference folder start afresh every time.
class UtilitiesTest : public ::testing::Test {
protected:
    // Runs after both members are constructed, so the folder already exists when its path becomes
    // the place where persistent data is kept.
    UtilitiesTest() { Engine::Application::SetPersistentDataPath(folder.Path()); }

    Engine::Testing::EngineScope engine;
    Engine::Testing::TempFolder folder;
};

// The filled bar.

struct FillCase {
    MathOperation operation;
    float min;
    float max;
    // The argument of SetValue, before the operation and the clamp.
    float written;
    // What Value() returns afterwards: the operation's result, clamped to min..max. MinPlusValue
    // with 5, 10 and 9 gives 14, stored as 10.
    float stored;
    // The stored value's share of the range, (stored - min) / (max - min). With 5, 10 and a stored
    // 8 that is 3 / 5 = 0.6. An empty range gives 0 instead of a division by zero.
    float fill;
    // How often each end event fires during the single SetValue call. Landing exactly on an end
    // counts, whether or not the clamp put the value there.
    int minReached;
    int maxReached;
};

// Puts a bar and its image on one object and counts the end events. It takes no parameter, so both
// the table test and the plain range test can build on it.
class BarTest : public UtilitiesTest {
protected:
    BarTest() {
        auto* object = Engine::GameObject::Create("Bar");
        image = object->AddComponent<Engine::UI::Image>();
        bar = object->AddComponent<UIFilledImage>();
        bar->m_Image = image;
        // The handlers capture the fixture and increment its counters, so a test reads totals
        // since construction, not since its last call.
        bar->onMinValueReached += Engine::Action<>([this] { ++minReached; });
        bar->onMaxValueReached += Engine::Action<>([this] { ++maxReached; });
    }

    Engine::UI::Image* image = nullptr;
    UIFilledImage* bar = nullptr;
    int minReached = 0;
    int maxReached = 0;
};

class FilledImageTest : public BarTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FilledImageTest, AWrittenValueIsTransformedClampedAndFillsTheImage) {
    const FillCase& c = GetParam();
    // The operation and range go straight into the fields. The range setters clamp the stored
    // value and can raise the end events themselves, which would spoil the counts expected from
    // SetValue alone.
    bar->mathOperation = c.operation;
    bar->m_MinValue = c.min;
    bar->m_MaxValue = c.max;
    bar->SetValue(c.written);
    EXPECT_FLOAT_EQ(bar->Value(), c.stored);
    EXPECT_FLOAT_EQ(image->fillAmount(), c.fill);
    EXPECT_EQ(minReached, c.minReached);
    EXPECT_EQ(maxReached, c.maxReached);
}

INSTANTIATE_TEST_SUITE_P(Table, FilledImageTest,
                         ::testing::Values(FillCase{MathOperation::None, 0, 1, 0.25f, 0.25f, 0.25f, 0, 0},
                                           FillCase{MathOperation::None, 0, 1, 2, 1, 1, 0, 1},
                                           FillCase{MathOperation::None, 0, 1, -1, 0, 0, 1, 0},
                                           FillCase{MathOperation::MaxMinusValue, 0, 10, 3, 7, 0.7f, 0, 0},
                                           FillCase{MathOperation::MinPlusValue, 5, 10, 3, 8, 0.6f, 0, 0},
                                           FillCase{MathOperation::MinPlusValue, 5, 10, 9, 10, 1, 0, 1},
                                           // An empty range: no fill, and both ends reached.
                                           FillCase{MathOperation::None, 2, 2, 5, 2, 0, 1, 1}));

TEST_F(BarTest, RangeWritesKeepTheRangeOrderedAndClampTheStoredValueWithoutReapplyingTheOperation) {
    bar->mathOperation = MathOperation::MinPlusValue;
    bar->m_MaxValue = 10;
    bar->SetValue(3);
    ASSERT_FLOAT_EQ(bar->Value(), 3);
    // Running MinPlusValue again here would give 2 + 3 = 5. The stored 3 lies within 2..10 and
    // must stay.
    bar->SetMinValue(2);
    EXPECT_FLOAT_EQ(bar->Value(), 3) << "already transformed";
    bar->SetMinValue(5);
    // The new minimum overtakes the stored 3, so the value is pulled up to 5 and the minimum event
    // fires for the first time.
    EXPECT_FLOAT_EQ(bar->Value(), 5);
    EXPECT_EQ(minReached, 1);
    // A maximum of 4 would fall below the minimum of 5, so it stops at 5. The range is now 5..5
    // and the value sits on both ends.
    bar->SetMaxValue(4);
    EXPECT_FLOAT_EQ(bar->MaxValue(), 5) << "never below the minimum";
    bar->SetMinValue(8);
    EXPECT_FLOAT_EQ(bar->MinValue(), 5) << "never above the maximum";
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);
    // The value first touches the maximum when the range collapses to 5..5, and again when the
    // refused minimum of 8 is clamped to 5. Each of those two writes raises the event once.
    EXPECT_EQ(maxReached, 2);
}

// Vibration.

class VibrationTest : public UtilitiesTest {
protected:
    VibrationTest() { Game::Haptics::Install(haptics); }
    // The installed backend is global, so it is removed here; otherwise this test's recorder would
    // stay in place for later tests.
    ~VibrationTest() override { Game::Haptics::Install(nullptr); }

    // Records preset patterns in played and plain device vibrations in vibrations, so the two
    // paths can be told apart.
    std::shared_ptr<Game::HeadlessHaptics> haptics = std::make_shared<Game::HeadlessHaptics>();
};

TEST_F(VibrationTest, TheSwitchStartsOnAndSwitchingItOffIsSavedAndSilencesPresetsButNotTheDevice) {
    EXPECT_TRUE(UIVibration::IsEnabled());
    // Reading the switch must not write its default of on into the preferences.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("vibrations"));
    auto* button = Engine::GameObject::Create("Button")->AddComponent<UIVibration>();
    button->type = HapticPattern::Selection;
    UIVibration::Vibrate(HapticPattern::Success);
    button->Vibrate();
    EXPECT_THAT(haptics->played, ElementsAre(HapticPattern::Success, HapticPattern::Selection));

    UIVibration::SetIsEnabled(false);
    EXPECT_FALSE(UIVibration::IsEnabled());
    // Reading the preferences back from storage shows that SetIsEnabled saved them itself. The
    // default of -1 separates a missing key from a stored 0.
    Engine::PlayerPrefs::Reload();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("vibrations", -1), 0) << "saved at once";
    haptics->played.clear();
    UIVibration::Vibrate(HapticPattern::Failure);
    button->Vibrate();
    UIVibration::VibrateDevice();
    EXPECT_THAT(haptics->played, IsEmpty());
    // The device call ignores the switch. The total of 1 also shows that none of the presets
    // played earlier went through the device path.
    EXPECT_EQ(haptics->vibrations, 1);
}

TEST_F(VibrationTest, TheStoredSwitchIsReadOnceAndAgainAfterARestart) {
    Engine::PlayerPrefs::SetInt("vibrations", 0);
    EXPECT_FALSE(UIVibration::IsEnabled());
    Engine::PlayerPrefs::SetInt("vibrations", 1);
    EXPECT_FALSE(UIVibration::IsEnabled()) << "cached";
    // The 1 has to be on disk before the shutdown, and the path is set again afterwards so that
    // the restarted application reads the same folder.
    Engine::PlayerPrefs::Save();
    Engine::Application::Shutdown();
    Engine::Application::SetPersistentDataPath(folder.Path());
    EXPECT_TRUE(UIVibration::IsEnabled());
}

// Corners on screen.

struct CornerCase {
    Vector2 centre;
    float degrees;
    // Corners expected on screen. At (1900, 500) an upright box has two corners at x = 1950, past
    // the edge at 1920. Turned by 45 degrees, its corners lie about 70.7 from the centre, so only
    // the one at x = 1970.7 is outside.
    std::int32_t visible;
};

class CornerTest : public UtilitiesTest, public ::testing::WithParamInterface<CornerCase> {
protected:
    CornerTest() {
        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        auto* canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        canvas->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(20);
        rect = RectTransform::Create("Box", canvas->rectTransform());
        // Both anchors sit in the canvas's lower left corner, so an anchored position reads as
        // screen coordinates from there.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetSizeDelta({100, 100});
    }
    // RegisterUITypes fills this global hook during the test; clearing it keeps the registration
    // from leaking into other tests.
    ~CornerTest() override { SharedUtility::UIServices::CountCornersVisibleFromHook() = nullptr; }

    Engine::Camera* camera = nullptr;
    RectTransform* rect = nullptr;
};

TEST_P(CornerTest, CountsTheCornersThatLandOnTheScreen) {
    rect->SetAnchoredPosition(GetParam().centre);
    rect->transform()->SetLocalRotation(Engine::Quaternion::Euler({0, 0, GetParam().degrees}));
    EXPECT_EQ(UIUtility::CountCornersVisibleFrom(*rect, *camera), GetParam().visible);
    RegisterUITypes();
    EXPECT_EQ(SharedUtility::UIServices::CountCornersVisibleFrom(*rect, *camera), GetParam().visible)
        << "installed as the foundation's hook";
}

// The screen is 1920 x 1080; the box is 100 x 100 around its centre.
INSTANTIATE_TEST_SUITE_P(Table, CornerTest,
                         ::testing::Values(CornerCase{{500, 500}, 0, 4}, CornerCase{{1900, 500}, 45, 3},
                                           CornerCase{{1900, 500}, 0, 2}, CornerCase{{1900, 1060}, 0, 1},
                                           CornerCase{{-100, 500}, 0, 0}, CornerCase{{500, 1200}, 0, 0}));

// Sizes and positions.

class RectFollowTest : public UtilitiesTest {
protected:
    RectFollowTest() {
        auto* canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        target = RectTransform::Create("Target", canvas->rectTransform());
        target->SetSizeDelta({300, 200});
        own = RectTransform::Create("Own", canvas->rectTransform());
        // The object stays inactive so that Follow can fill in the component's fields before
        // activation starts it.
        own->gameObject()->SetActive(false);
    }

    // Adds the follower, configures it and only then activates the object, so the first copy
    // already uses the target, offset and interval given here.
    RectSameAsTarget* Follow(std::int32_t interval, bool setHeight = true) {
        auto* follow = own->gameObject()->AddComponent<RectSameAsTarget>();
        follow->target = target;
        follow->sizeOffset = {10, -20};
        follow->updateIntervalFrames = interval;
        follow->setHeight = setHeight;
        own->gameObject()->SetActive(true);
        return follow;
    }

    /// The frame count when the own width first followed a change of the target, or -1 within 12 frames.
    int FrameOfNextFollow() {
        // With the offset of (10, -20) the followed size is 410 x 230. Twelve frames cover at
        // least two multiples of the interval of 5 used below.
        target->SetSizeDelta({400, 250});
        for (int i = 0; i < 12; ++i) {
            Engine::Application::Step(0.02f);
            if (own->sizeDelta().x == 410.0f) {
                return Engine::Time::frameCount();
            }
        }
        return -1;
    }

    RectTransform* target = nullptr;
    RectTransform* own = nullptr;
};

TEST_F(RectFollowTest, TheSizeIsCopiedWithTheOffsetAtCreationAndOnFramesOfTheInterval) {
    Follow(5);
    EXPECT_EQ(own->sizeDelta(), Vector2(310, 180));
    const int frame = FrameOfNextFollow();
    EXPECT_GT(frame, 0);
    // Updates fall on frame counts divisible by the interval, not on every fifth frame after
    // creation.
    EXPECT_EQ(frame % 5, 0);
    EXPECT_EQ(own->sizeDelta().y, 230.0f);
}

TEST_F(RectFollowTest, EveryFrameForMinusOneOnlyAtCreationForZeroAndTheHeightOnlyWhenAsked) {
    RectSameAsTarget* follow = Follow(0, false);
    // The width is 300 + 10, while the height keeps the rectangle's own 100 because setHeight is
    // off.
    EXPECT_EQ(own->sizeDelta(), Vector2(310, 100));
    EXPECT_EQ(FrameOfNextFollow(), -1);
    // The target is already 400 x 250 from the call above, so one frame at -1 is enough to catch
    // up.
    follow->updateIntervalFrames = -1;
    Engine::Application::Step(0.02f);
    EXPECT_EQ(own->sizeDelta(), Vector2(410, 100));
}

TEST_F(UtilitiesTest, TheKeyboardLiftsTheRectangleAFifthOfTheWayEachFrameAndLetsItBack) {
    auto* canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
    auto* rect = RectTransform::Create("Panel", canvas->rectTransform());
    rect->SetAnchoredPosition({10, 50});
    rect->gameObject()->AddComponent<UIKeyboardPositionAdjust>();
    Engine::Application::Step(0.02f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(10, 50));
    const auto keyboard = Engine::UI::TouchScreenKeyboard::Open("name");
    Engine::Application::Step(0.02f);
    // The lifted position is 150: 50 + (150 - 50) / 5 = 70, then 70 + (150 - 70) / 5 = 86. Each
    // step covers a fifth of what remains, so the movement slows as it nears the goal.
    EXPECT_NEAR(rect->anchoredPosition().y, 70.0f, 1e-3f);
    Engine::Application::Step(0.02f);
    EXPECT_NEAR(rect->anchoredPosition().y, 86.0f, 1e-3f);
    keyboard->Finish();
    Engine::Application::Step(0.02f);
    // The way back starts from the current height, not from the full lift: 86 - (86 - 50) / 5 =
    // 78.8.
    EXPECT_NEAR(rect->anchoredPosition().y, 78.8f, 1e-3f);
    EXPECT_EQ(rect->anchoredPosition().x, 10.0f);
}

// Swappers.

TEST_F(UtilitiesTest, TheMaterialSwapperSetsOrClearsEveryGraphicsMaterialAndRefusesAMissingOne) {
    auto* object = Engine::GameObject::Create("Swapper");
    auto* first = Engine::GameObject::Create("First")->AddComponent<Engine::UI::Image>();
    auto* gone = Engine::GameObject::Create("Gone")->AddComponent<Engine::UI::Image>();
    auto* swapper = object->AddComponent<UIMaterialSwapper>();
    swapper->swapGraphics = {first, gone};
    const auto shader = Engine::Shader::Find("UI/Default");
    swapper->materials = {Engine::Material::Create("Grey", shader), Engine::Material::Create("Glow", shader)};
    // The destroyed image stays in swapGraphics, so the swaps below must pass over a dead entry
    // and still reach the live one.
    Engine::Object::DestroyImmediate(gone->gameObject());

    swapper->SwapMaterial(1);
    EXPECT_EQ(first->material(), swapper->materials[1]);
    Engine::Testing::LogCapture log;
    // Index 2 is one past the two materials. It is refused with an error and the graphic keeps the
    // material it had.
    swapper->SwapMaterial(2);
    EXPECT_EQ(first->material(), swapper->materials[1]);
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                ElementsAre("UIMaterialSwapper: no material 2 on Swapper"));
    // For materials, -1 is a valid request that clears the override, unlike other indices outside
    // the list.
    swapper->SwapMaterial(-1);
    EXPECT_EQ(first->material(), nullptr);
}

TEST_F(UtilitiesTest, TheSpriteSwapperShowsTheSpriteOfTheIndexAndRefusesOneOutsideTheList) {
    auto* object = Engine::GameObject::Create("Swapper");
    auto* swapper = object->AddComponent<UISpriteSwapper>();
    swapper->swapImage = object->AddComponent<Engine::UI::Image>();
    const auto texture = Engine::Texture2D::Create(4, 4);
    swapper->sprites = {Engine::Sprite::Create(texture), Engine::Sprite::Create(texture)};
    swapper->SwapSprite(1);
    EXPECT_EQ(swapper->swapImage->sprite(), swapper->sprites[1]);
    Engine::Testing::LogCapture log;
    // Sprites have no clearing index: -1 is refused like any other bad index, and the shown sprite
    // stays.
    swapper->SwapSprite(-1);
    EXPECT_EQ(swapper->swapImage->sprite(), swapper->sprites[1]);
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                ElementsAre("UISpriteSwapper: no sprite -1 on Swapper"));
}

TEST(MathOperationTest, ExecuteCountsFromEitherEndOrPassesTheValue) {
    // The arguments are value, minimum and maximum. A minimum of 1 keeps MinPlusValue (1 + 3 = 4)
    // distinct from None (3), and MaxMinusValue gives 10 - 3 = 7.
    EXPECT_EQ(EnumExtensions::Execute(MathOperation::None, 3, 1, 10), 3);
    EXPECT_EQ(EnumExtensions::Execute(MathOperation::MaxMinusValue, 3, 1, 10), 7);
    EXPECT_EQ(EnumExtensions::Execute(MathOperation::MinPlusValue, 3, 1, 10), 4);
}

} // namespace
} // namespace Vorn::UI
