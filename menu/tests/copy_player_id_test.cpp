// The copy-id button: the id reaches the clipboard with a toast, and nothing happens before there is one.
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "foundation/storage/LocalData.h"
#include "menu/MenuRegistration.h"
#include "menu/UICopyPlayerIdButton.h"
#include "online/tests/ScreenFixture.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu {
namespace {

using UI::UIPopup;

class CopyPlayerIdTest : public Networking::Testing::ScreenFixture {
protected:
    CopyPlayerIdTest() : ScreenFixture({}) {
        RegisterMenuTypes();
        MakePopups();
        button = Engine::GameObject::Create("Copy")->AddComponent<UICopyPlayerIdButton>();
        Frame(0.02f);
    }

    void Press() {
        button->Press();
        Frame(0.02f);
    }

    UICopyPlayerIdButton* button = nullptr;
};

TEST_F(CopyPlayerIdTest, WithoutAPlayerIdNothingIsCopiedNorShown) {
    // A known text goes in first, so a press that wrote even an empty id would show as a changed
    // clipboard.
    Engine::Application::SetClipboard("earlier");
    LocalData::SetPlayerID(std::nullopt);
    Press();
    EXPECT_EQ(Engine::Application::clipboard(), "earlier");
    EXPECT_FALSE(UIPopup::Toast()->IsOpen());
}

TEST_F(CopyPlayerIdTest, ThePlayerIdFillsTheClipboardAndTheToastSaysSo) {
    LocalData::SetPlayerID("A1B2C3");
    Press();
    EXPECT_EQ(Engine::Application::clipboard(), "A1B2C3");
    ASSERT_TRUE(UIPopup::Toast()->IsOpen());
    EXPECT_EQ(Title(UIPopup::Toast()), "Player ID copied to the clipboard");
}

} // namespace
} // namespace Vorn::Game::Menu
