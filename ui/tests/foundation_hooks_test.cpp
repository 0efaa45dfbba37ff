// What the foundation gets of the UI framework once the framework has started.
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/assets/UIServices.h"
#include "ui/UITypes.h"
#include "ui/Utility.h"

#include <gtest/gtest.h>

namespace Vorn::UI {
namespace {

// The mode is given in the foundation's enum and converted for the direct call.
struct FitCase {
    EasyUI::AspectMode mode;
    float ratio;
};

class FoundationHooksTest : public ::testing::TestWithParam<FitCase> {
protected:
    // Each rectangle gets a canvas of its own, so both start from the same conditions and resizing
    // one cannot affect the other.
    Engine::UI::RectTransform* MakeRect(const char* name) {
        auto* canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        return Engine::UI::RectTransform::Create(name, canvas->rectTransform());
    }

    // Declared before the log capture, so the engine is up before capturing starts and is torn
    // down after it ends.
    Engine::Testing::EngineScope engine;
    Engine::Testing::LogCapture log;
};

TEST_P(FoundationHooksTest, AFitThroughTheFoundationIsTheUIsOwn) {
    // Has to come first: it installs the hook that the foundation call below goes through.
    RegisterUITypes();
    const FitCase& c = GetParam();
    Engine::UI::RectTransform* viaFoundation = MakeRect("Picture");
    Engine::UI::RectTransform* direct = MakeRect("Reference");
    const Engine::Vector2 got =
        SharedUtility::UIServices::AdjustRectSize(*viaFoundation, c.mode, 200, 100, c.ratio);
    // The cast carries over only the number, so both enums must keep the same values for the same
    // modes. Reordering one of them would make the two calls fit differently.
    const Engine::Vector2 expected =
        Utility::AdjustRectSize(*direct, static_cast<AspectMode>(c.mode), {200, 100}, c.ratio);
    EXPECT_EQ(got, expected);
    // The returned size and the size applied to the rectangle are compared separately, since a
    // hook could pass on one and lose the other.
    EXPECT_EQ(viaFoundation->rect().width, direct->rect().width);
    EXPECT_EQ(viaFoundation->rect().height, direct->rect().height);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty()) << "the hook is installed";
}

// Every mode, and a ratio the UI refuses (which leaves the size alone).
INSTANTIATE_TEST_SUITE_P(Modes, FoundationHooksTest,
                         ::testing::Values(FitCase{EasyUI::AspectMode::None, 4.0f},
                                           FitCase{EasyUI::AspectMode::WidthControlsHeight, 4.0f},
                                           FitCase{EasyUI::AspectMode::HeightControlsWidth, 4.0f},
                                           FitCase{EasyUI::AspectMode::FitIn, 1.0f},
                                           FitCase{EasyUI::AspectMode::ExpandOut, 1.0f},
                                           FitCase{EasyUI::AspectMode::FitIn, 0.0f}));

} // namespace
} // namespace Vorn::UI
