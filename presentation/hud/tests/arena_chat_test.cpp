// Every arena places the chat panel: the controller finds its chat button and hides both templates.

#include "match/modes/tests/ModeTestWorld.h"
#include "presentation/hud/GameplayChatController.h"
#include "ui/UIButtonBase.h"
#include "ui/UIElement.h"

#include <gtest/gtest.h>
#include <string>

namespace Vorn::Gameplay::Hud {
namespace {

// The parameter is the name of the scene to load, so each arena runs as a test of its own.
class ArenaChat : public Testing::ModeMatchWorld, public ::testing::WithParamInterface<const char*> {};

TEST_P(ArenaChat, ThePanelIsWiredAndItsTemplatesHidden) {
    LoadArena(GetParam());
    Step();
    GameplayChatController* controller = GameplayChatController::Inst();
    ASSERT_NE(controller, nullptr);
    // The pointers are asserted because the lines after them dereference them; the plain
    // expectations let the remaining checks go on.
    ASSERT_NE(controller->ChatButton(), nullptr);
    EXPECT_EQ(controller->ChatButton()->gameObject()->name(), "ChatButton");
    EXPECT_TRUE(controller->ChatButton()->Interactable());
    ASSERT_NE(controller->ChatButtonImage(), nullptr);
    ASSERT_NE(controller->Panel(), nullptr);
    for (const char* etalon : {"video_etalon", "text_etalon"}) {
        Engine::Transform* found = controller->Panel()->transform()->Find(etalon);
        // A missing template and a visible one are separate failures: it has to exist under the
        // panel and be inactive.
        ASSERT_NE(found, nullptr) << etalon;
        EXPECT_FALSE(found->gameObject()->activeSelf()) << etalon;
    }
}

// An arena is covered only when its scene name is in this list.
INSTANTIATE_TEST_SUITE_P(Arenas, ArenaChat,
                         ::testing::Values("BrawlArena", "ChickenArena", "ConcretePark", "CrownArena",
                                           "FootballArena", "PaintPark", "RaceCourse", "Rooftop",
                                           "SpaceStation", "TurbinePlant"));

} // namespace
} // namespace Vorn::Gameplay::Hud
