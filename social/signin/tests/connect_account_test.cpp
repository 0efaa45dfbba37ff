/*
 * Checks how the connect buttons show a linked account and react to a press, on account data the
 * tests set themselves. Link writes the ids straight into the manager's User data, and MakeButton
 * builds a button with two canvas groups whose alpha tells which state is shown. Link events are
 * raised by hand where a test needs them.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/core/GameEvents.h"
#include "online/tests/EndToEndFixture.h"
#include "social/signin/ConnectFacebookButton.h"
#include "social/signin/ConnectGameCenterButton.h"
#include "social/signin/ConnectPlayServicesButton.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Game::Social {
namespace {

using UI::UIPopup;

class ConnectAccountTest : public Networking::Testing::EndToEndFixture {
protected:
    ConnectAccountTest() {
        MakePopups();
        manager = MakeManager();
    }

    // Replaces the whole account object. An empty id counts as not linked.
    void Link(std::string facebookId, std::string playGamesId) {
        auto account = std::make_shared<Lumio::Shared::Models::UserAccountInfo>();
        account->facebookId = std::move(facebookId);
        account->playGamesId = std::move(playGamesId);
        manager->User.Account.Value = account;
    }

    // Overwrites connected and disconnected on each call, so a test with two buttons must copy the
    // pointers in between.
    template <class T>
    T* MakeButton(bool triggerDisconnection) {
        auto* object = Engine::GameObject::Create("Connect");
        // Inactive while the fields are filled in, so the button is not enabled before it has its
        // groups.
        object->SetActive(false);
        auto* button = object->AddComponent<T>();
        button->triggerDisconnection = triggerDisconnection;
        button->disconnectPopUpConfirmation = UI::LocalizedKey("Yes");
        connected =
            Engine::GameObject::Create("On", object->transform())->AddComponent<Engine::UI::CanvasGroup>();
        disconnected =
            Engine::GameObject::Create("Off", object->transform())->AddComponent<Engine::UI::CanvasGroup>();
        button->enableOnConnected = {Engine::Ref<Engine::UI::CanvasGroup>(connected)};
        button->enableOnDisconnected = {Engine::Ref<Engine::UI::CanvasGroup>(disconnected)};
        object->SetActive(true);
        // One frame passes so that the button has applied its state before the caller reads the
        // alphas.
        Frame(0.02f);
        return button;
    }

    Networking::LumioManager* manager = nullptr;
    Engine::UI::CanvasGroup* connected = nullptr;
    Engine::UI::CanvasGroup* disconnected = nullptr;
};

TEST_F(ConnectAccountTest, ALinkedButtonAsksBeforeUnlinkingOnlyWhenAllowed) {
    Link("fb-1", "");
    // An empty list means the press must leave the popup closed. With disconnection allowed it
    // offers "Cancel" and then "Yes", the key set in MakeButton.
    const struct {
        bool triggerDisconnection;
        std::vector<std::string> buttons;
    } cases[] = {{false, {}}, {true, {"Cancel", "Yes"}}};
    for (const auto& c : cases) {
        UIPopup::Main()->Clear();
        auto* button = MakeButton<ConnectFacebookButton>(c.triggerDisconnection);
        EXPECT_EQ(connected->alpha(), 1.0f);
        EXPECT_EQ(disconnected->alpha(), 0.0f);
        button->Press();
        EXPECT_EQ(UIPopup::Main()->IsOpen(), !c.buttons.empty()) << c.triggerDisconnection;
        EXPECT_EQ(Buttons(UIPopup::Main()), c.buttons) << c.triggerDisconnection;
        Engine::Object::DestroyImmediate(button->gameObject());
    }
}

TEST_F(ConnectAccountTest, TheButtonsFollowTheLinkEventsWithoutBeingReenabled) {
    Link("", "");
    auto* facebook = MakeButton<ConnectFacebookButton>(false);
    Engine::UI::CanvasGroup* facebookOn = connected;
    auto* playGames = MakeButton<ConnectPlayServicesButton>(false);
    Engine::UI::CanvasGroup* playGamesOn = connected;
    playGames->OnSceneAwake();
    EXPECT_EQ(facebookOn->alpha(), 0.0f);
    EXPECT_EQ(playGamesOn->alpha(), 0.0f);
    // Each event must move its own button alone: after this one the Facebook group still reads 0.
    GameEvents::OnPlayServicesLink.Invoke(true);
    EXPECT_EQ(playGamesOn->alpha(), 1.0f);
    EXPECT_EQ(facebookOn->alpha(), 0.0f);
    GameEvents::OnFacebookLink.Invoke(true);
    EXPECT_EQ(facebookOn->alpha(), 1.0f);
    (void)facebook;
}

TEST_F(ConnectAccountTest, TheGameCenterButtonRemovesItselfAtSceneAwake) {
    auto* button = MakeButton<ConnectGameCenterButton>(true);
    // The Ref turns false once its object is destroyed, whereas the raw pointer would dangle. The
    // frame below leaves time for a destruction that is put off to the end of a frame.
    const Engine::Ref<ConnectGameCenterButton> ref(button);
    button->OnSceneAwake();
    Frame(0.02f);
    EXPECT_FALSE(ref);
}

} // namespace
} // namespace Vorn::Game::Social
