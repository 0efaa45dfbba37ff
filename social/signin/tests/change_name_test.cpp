/*
 * Drives a name change from ChangeNameButton through the popup to a backend run by the fixture.
 * The constructor signs a player in and sets up two records: the display names the backend is
 * asked to set, and how often OnDisplayNameChanged is raised. The tests compare these with the
 * popup's state, the text in its field and the toast.
 */
#include "engine/core/GameObject.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/GameSettings.h"
#include "online/tests/EndToEndFixture.h"
#include "social/signin/ChangeNameButton.h"
#include "ui/UIPopUpInputFieldBase.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Game::Social {
namespace {

using Lumio::Shared::Queries::UpdateDisplayNameRequest;
using UI::UIPopup;

// A signed-in player with the popups; the profanity filter knows one word.
class ChangeNameTest : public Networking::Testing::EndToEndFixture {
protected:
    ChangeNameTest() {
        MakePopups();
        Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Popups/Dark"));
        auto filter = std::make_shared<WordListProfanityFilter>();
        filter->Words().SetWords({"darn"});
        // The filter is shared by the whole process, so the previous one is kept here and put back
        // by the destructor.
        savedFilter = GameSettings::BadWordFilter();
        GameSettings::BadWordFilter() = filter;
        GameEvents::OnDisplayNameChanged.Add(onChanged);
        StoreEndpoint();
        manager = MakeSigningInManager("change-name-device");
        // The tests read the display name through User.Data.Value, so being signed in is not
        // enough: the user data must have arrived too.
        EXPECT_TRUE(StepUntil([&] { return SignedIn(manager) && manager->User.Data.Value != nullptr; }));
        backend->Host().Server().Messages().AddListener<UpdateDisplayNameRequest>(
            [this](const std::int32_t&, const UpdateDisplayNameRequest& r) {
                sent.push_back(r.displayName.value_or(""));
            });
    }
    ~ChangeNameTest() override {
        GameSettings::BadWordFilter() = savedFilter;
        GameEvents::OnDisplayNameChanged.Remove(onChanged);
    }

    // Also empty when there is no dark popup or it has no input field.
    std::string FieldText() const {
        const UIPopup* dark = UIPopup::Dark();
        return dark && dark->inputField ? dark->inputField->Text() : std::string();
    }

    std::shared_ptr<IProfanityFilter> savedFilter;
    Networking::LumioManager* manager = nullptr;
    std::vector<std::string> sent;
    int changed = 0;
    Engine::Action<> onChanged{[this] { ++changed; }};
};

TEST_F(ChangeNameTest, ShortAndProfaneNamesReopenThePopupWithTheTextAndTellWhy) {
    const struct {
        const char* name;
        const char* toast;
    } cases[] = {
        {"a", "Use 2 or more characters"},
        {"", "Use 2 or more characters"},
        {"Darn Cat", "This name is not allowed"},
    };
    // The filter was given "darn" in lower case, so "Darn Cat" also shows that case is ignored and
    // that one listed word within a longer name is enough.
    for (const auto& c : cases) {
        UIPopup::Dark()->Clear();
        ChangeNameButton::OnSaveName(c.name);
        EXPECT_TRUE(UIPopup::Dark()->IsOpen()) << c.name;
        EXPECT_EQ(Title(UIPopup::Dark()), "Change Name") << c.name;
        EXPECT_EQ(FieldText(), c.name);
        EXPECT_EQ(Title(UIPopup::Toast()), c.toast) << c.name;
    }
    // Gives a request sent by mistake time to reach the backend before its absence is checked.
    StepFor(0.5f);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(changed, 0);
}

TEST_F(ChangeNameTest, ANewNameIsSentAndTheUnchangedOneOnlyRaisesTheEvent) {
    const std::string current = manager->User.Data.Value->displayName;
    // The unchanged name raises the event at once; that nothing was sent for it shows at the end,
    // where sent holds the longest name alone.
    ChangeNameButton::OnSaveName(current);
    EXPECT_EQ(changed, 1);

    const std::string longest(25, 'n');
    ChangeNameButton::OnSaveName(longest);
    // Counted before any step runs, so the event does not wait for the backend's answer.
    EXPECT_EQ(changed, 2);
    ASSERT_TRUE(StepUntil([&] { return !sent.empty(); }));
    StepFor(0.3f);
    EXPECT_EQ(sent, std::vector<std::string>{longest});
    EXPECT_EQ(manager->User.Data.Value->displayName, longest);
}

TEST_F(ChangeNameTest, TheButtonShowsTheNameAndOpensThePopupHoldingIt) {
    auto* button = Engine::GameObject::Create("ChangeName")->AddComponent<ChangeNameButton>();
    button->Press();
    EXPECT_TRUE(UIPopup::Dark()->IsOpen());
    EXPECT_EQ(FieldText(), manager->User.Data.Value->displayName);
}

} // namespace
} // namespace Vorn::Game::Social
