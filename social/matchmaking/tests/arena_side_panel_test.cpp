/*
 * Runs the side panel's community button through a table of addresses. Each row publishes an
 * address in the title settings, builds a fresh panel, then flips the menu's ready flag from false
 * to true and clicks. Visibility and opening are judged apart: a non-empty address shows the
 * button, while only the https one reaches the application's list of opened addresses.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "menu/MenuManager.h"
#include "online/containers/Title.h"
#include "online/tests/ManagerFixture.h"
#include "social/matchmaking/ArenaSidePanelUI.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Game::Social {
namespace {

class ArenaSidePanelTest : public Networking::Testing::ManagerFixture {
protected:
    // The ready flag is static and would otherwise stay true for whichever test runs next.
    ~ArenaSidePanelTest() override { Menu::MenuManager::IsReady().UpdateValue(false); }

    ArenaSidePanelUI* MakePanel(const std::string& url) {
        Lumio::Shared::Models::OtherSettings other;
        other.joinDiscordUrl = url;
        Networking::Title::Settings::Other().UpdateValue(other);
        auto* root = Engine::GameObject::Create("Side");
        // Kept inactive until the button reference is wired, so the panel starts up with it in
        // place.
        root->SetActive(false);
        auto* panel = root->AddComponent<ArenaSidePanelUI>();
        panel->joinDiscordButton =
            Engine::GameObject::Create("Community", root->transform())->AddComponent<UI::UIButton>();
        root->SetActive(true);
        Frame(0.02f);
        return panel;
    }
};

TEST_F(ArenaSidePanelTest, TheCommunityButtonShowsOnlyWithAnAddressAndOpensOnlyHttpsOnes) {
    const struct {
        const char* url;
        bool shown;
        bool opened;
    } cases[] = {
        {"https://vorn.example/community", true, true},
        {"", false, false},
        {"javascript:alert(1)", true, false},
        {"file:///etc/passwd", true, false},
    };
    for (const auto& c : cases) {
        // The previous row left the flag true; without this reset the first expectation would not
        // see the state before readiness.
        Menu::MenuManager::IsReady().UpdateValue(false);
        ArenaSidePanelUI* panel = MakePanel(c.url);
        EXPECT_TRUE(panel->joinDiscordButton->gameObject()->activeSelf())
            << "before the menu is ready: " << c.url;
        Menu::MenuManager::IsReady().UpdateValue(true);
        EXPECT_EQ(panel->joinDiscordButton->gameObject()->activeSelf(), c.shown) << c.url;
        // Measured as growth, because the list keeps the entry added by the https row.
        const std::size_t before = Engine::Application::openedURLs().size();
        panel->OnJoinDiscordClicked();
        EXPECT_EQ(Engine::Application::openedURLs().size(), before + (c.opened ? 1 : 0)) << c.url;
        Engine::Object::DestroyImmediate(panel->gameObject());
    }
}

} // namespace
} // namespace Vorn::Game::Social
