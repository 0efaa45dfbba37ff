/*
 * Exercises the support form through its own controls and records what leaves it. The fixture
 * installs a sender in LumioAnalytics that keeps each event with its parameters, and counts how
 * often OnSupportMessageSent is raised. Send fills in the fields and calls OnSendClicked directly,
 * so the window needs no send button. The tests cover the length limits, repeated messages, the
 * remembered e-mail and, with the default sender restored, the way to the backend.
 */
#include "backend/server/LumioBackendServices.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/LocalData.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "online/tests/EndToEndFixture.h"
#include "social/signin/LumioAnalytics.h"
#include "social/signin/SupportWindow.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Game::Social {
namespace {

using Lumio::Shared::Queries::LogUserEventRequest;

// The form with its controls; what the analytics seam is given is recorded.
class SupportWindowTest : public Networking::Testing::EndToEndFixture {
protected:
    SupportWindowTest() {
        // The e-mail address is kept enciphered under the shipped settings.
        SharedUtility::SecurePrefsSettings::Load();
        MakePopups();
        LumioAnalytics::SetSender(
            [this](const std::string& name, const LumioAnalytics::Parameters& parameters) {
                // A vector of pairs keeps the order in which the parameters are iterated, so the
                // tests can compare that too.
                std::vector<std::pair<std::string, std::string>> values;
                for (const auto& [key, value] : parameters) {
                    values.emplace_back(key, value.Token().get<std::string>());
                }
                sent.push_back({name, values});
            });
        GameEvents::OnSupportMessageSent.Add(onSent);
        MakeWindow();
    }
    ~SupportWindowTest() override {
        // The sender captures this but is held statically, so it must be taken out before the
        // fixture is gone.
        LumioAnalytics::SetSender({});
        GameEvents::OnSupportMessageSent.Remove(onSent);
    }

    void MakeWindow() {
        auto* root = Engine::GameObject::Create("Support");
        // Inactive until the controls are set, because Start subscribes only to the ones it finds.
        root->SetActive(false);
        window = root->AddComponent<SupportWindow>();
        window->sectionDropdown =
            Engine::GameObject::Create("Section", root->transform())->AddComponent<Engine::UI::Dropdown>();
        window->emailField =
            Engine::GameObject::Create("Email", root->transform())->AddComponent<Engine::UI::InputField>();
        window->messageField =
            Engine::GameObject::Create("Message", root->transform())->AddComponent<Engine::UI::InputField>();
        root->SetActive(true);
        // Start runs within this frame, and with it the first Refresh, so the options and the
        // stored address are in place on return.
        Frame(0.02f);
    }

    void Send(const std::string& message, const std::string& email = "player@example.com") {
        // Set without notifying, so an address passed here is not stored as the remembered one.
        window->emailField->SetTextWithoutNotify(email);
        window->messageField->SetTextWithoutNotify(message);
        window->OnSendClicked();
    }

    struct Sent {
        std::string name;
        std::vector<std::pair<std::string, std::string>> parameters;
    };
    std::vector<Sent> sent;
    int raised = 0;
    Engine::Action<std::string, std::string, std::string> onSent{
        [this](std::string, std::string, std::string) { ++raised; }};
    SupportWindow* window = nullptr;
};

TEST_F(SupportWindowTest, MessagesOutsideTheLimitsAreRefusedAndTheRestSentWithTheirParametersInOrder) {
    const struct {
        const char* name;
        std::string message;
        std::string email;
        bool goes;
    } cases[] = {
        {"3 characters", "abc", "a@b.c", true},
        {"1500 characters", std::string(1500, 'x'), "a@b.c", true},
        {"2 characters", "ab", "a@b.c", false},
        {"1501 characters", std::string(1501, 'y'), "a@b.c", false},
        {"1500 units of two-byte characters",
         [] {
             // Each "é" is two bytes but one unit, so the text has 3000 bytes and 1500 units,
             // exactly the limit. Counting bytes would refuse it.
             std::string text;
             for (int i = 0; i < 1500; ++i) {
                 text += "\xC3\xA9";
             }
             return text;
         }(),
         "a@b.c", true},
        {"a 201-character e-mail", "hello", std::string(201, 'e'), false},
        {"a 200-character e-mail, not an address", "hello again", std::string(200, 'e'), true},
    };
    for (const auto& c : cases) {
        // Each row counts its own events only. A row that should go needs a message different from
        // the last sent one, or it would be dropped as a repeat and the count would be 0.
        sent.clear();
        Send(c.message, c.email);
        EXPECT_EQ(sent.size(), c.goes ? 1u : 0u) << c.name;
        EXPECT_EQ(Title(UI::UIPopup::Toast()), c.goes ? "Message is sent" : "Invalid message") << c.name;
        // A refused message keeps its text; a sent one is emptied.
        EXPECT_EQ(window->messageField->text(), c.goes ? "" : c.message) << c.name;
    }
    // Index 2 is "Issues", the last of the three sections.
    window->sectionDropdown->SetValue(2);
    sent.clear();
    Send("it crashes", "me@example.com");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "support_message");
    EXPECT_EQ(sent[0].parameters,
              (std::vector<std::pair<std::string, std::string>>{
                  {"section", "Issues"}, {"email", "me@example.com"}, {"message", "it crashes"}}));
}

TEST_F(SupportWindowTest, ARepeatGoesOnceAlsoAcrossARestartAndAnotherMessageInBetweenLetsItGoAgain) {
    Send("message A");
    // Its hash equals the stored one, so this click shows the same toast but sends nothing and
    // raises no event.
    Send("message A");
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Title(UI::UIPopup::Toast()), "Message is sent");

    // Saving and reloading the preferences stands for the restart: the new window can know the
    // message only by its stored hash.
    Engine::PlayerPrefs::Save();
    Engine::PlayerPrefs::Reload();
    Engine::Object::DestroyImmediate(window->gameObject());
    MakeWindow();
    Send("message A");
    EXPECT_EQ(sent.size(), 1u);

    Send("message B");
    // B has replaced A's hash, so A goes out again. One event from the first part and two from
    // here make three.
    Send("message A");
    EXPECT_EQ(sent.size(), 3u);
    EXPECT_EQ(raised, 3);
}

TEST_F(SupportWindowTest, AValidEmailIsRememberedAndRefilledAndAnInvalidOneIsNot) {
    // SetText notifies, unlike the call in Send, so the text goes through OnEmailValueChanged as
    // typing would.
    window->emailField->SetText("not an address");
    EXPECT_EQ(LocalData::Email.Value(), "");
    window->emailField->SetText("player@example.com");
    EXPECT_EQ(LocalData::Email.Value(), "player@example.com");
    // The stored address is filled in by Refresh, which a new window runs from Start.
    Engine::Object::DestroyImmediate(window->gameObject());
    MakeWindow();
    EXPECT_EQ(window->emailField->text(), "player@example.com");
    ASSERT_EQ(window->sectionDropdown->options().size(), 3u);
    EXPECT_EQ(window->sectionDropdown->options()[0].text, "General");
}

TEST_F(SupportWindowTest, ByDefaultTheEventGoesToTheBackendAsAUserEvent) {
    // Takes out the fixture's recorder, since events do not reach the backend while it is
    // installed.
    LumioAnalytics::SetSender({});
    std::vector<LogUserEventRequest> received;
    backend->Host().Server().Messages().AddListener<LogUserEventRequest>(
        [&](const std::int32_t&, const LogUserEventRequest& request) { received.push_back(request); });
    StoreEndpoint();
    // The default sender goes through the manager's client and does nothing without a manager, so
    // the player is signed in before the message is sent.
    Networking::LumioManager* manager = MakeSigningInManager("support-device");
    ASSERT_TRUE(StepUntil([&] { return SignedIn(manager); }));
    Send("please help");
    ASSERT_TRUE(StepUntil([&] { return !received.empty(); }));
    EXPECT_EQ(received[0].name, std::optional<std::string>("support_message"));
    ASSERT_TRUE(received[0].parameters);
    EXPECT_EQ(received[0].parameters->size(), 3u);
}

} // namespace
} // namespace Vorn::Game::Social
