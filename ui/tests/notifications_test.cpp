// Badges and transient messages: counts stored by tag reach every badge showing the tag, badges report
// clicks by tag, and a message hides after its time and plays the next queued one.
#include "ControlFixture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "ui/NotificationTagManager.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIButton.h"
#include "ui/UINotification.h"
#include "ui/UINotificationTag.h"
#include "ui/UISpriteSwapper.h"
#include "ui/localization/LocalizedUIText.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::UI {
namespace {

using Lines = std::vector<std::string>;
using NoteTag = NotificationTag;

// The text component and the label it writes to sit on the same object, and the link between them
// has to be set by hand.
LocalizedUIText* MakeLabel(const char* name, Engine::Transform* parent) {
    auto* object = Engine::GameObject::Create(name, parent);
    auto* text = object->AddComponent<LocalizedUIText>();
    text->text = object->AddComponent<Engine::UI::Label>();
    return text;
}

TEST(NotificationTagManagerTest, TheSameCountRaisesOnceUnlessForced) {
    Engine::Testing::EngineScope engine;
    std::vector<std::pair<NoteTag, int>> raised;
    NotificationTagManager::AddTagValueListener(NotificationTagManager::TagValueListener(
        [&raised](NoteTag tag, int value) { raised.emplace_back(tag, value); }));
    // The second argument is the answer for a tag without a stored count.
    EXPECT_EQ(NotificationTagManager::GetValue(NoteTag::Wheelspin, -1), -1) << "never stored";
    // The first 0 is raised because nothing was stored before, the second is swallowed as
    // unchanged, and the third passes because it is forced. With the 4, four calls give three
    // notices.
    NotificationTagManager::UpdateValue(NoteTag::Wheelspin, 0);
    NotificationTagManager::UpdateValue(NoteTag::Wheelspin, 0);
    NotificationTagManager::UpdateValue(NoteTag::Wheelspin, 0, true);
    NotificationTagManager::UpdateValue(NoteTag::Wheelspin, 4);
    EXPECT_EQ(raised, (std::vector<std::pair<NoteTag, int>>{
                          {NoteTag::Wheelspin, 0}, {NoteTag::Wheelspin, 0}, {NoteTag::Wheelspin, 4}}));
    EXPECT_EQ(NotificationTagManager::GetValue(NoteTag::Wheelspin, -1), 4);
}

class BadgeTest : public Testing::ControlFixture {
protected:
    // The constructor wires up the badge but leaves activating the button to each test, so that
    // counts can be stored or actions assigned before the badge starts.
    BadgeTest() {
        button = MakeControl<UIButton>("Friends", {0, 0});
        badge = button->gameObject()->AddComponent<UINotificationTag>();
        badge->uiButton = button;
        badge->displayTags = {NoteTag::FriendRequests, NoteTag::KeyChest};
        // The order is the reverse of displayTags, so the click test can tell which of the two
        // lists is reported.
        badge->onClickRaiseTags = {NoteTag::KeyChest, NoteTag::FriendRequests};
        badge->notificationCount = MakeLabel("Count", button->transform());
        auto* marker = Engine::UI::RectTransform::Create(
            "Dot", button->gameObject()->GetComponent<Engine::UI::RectTransform>());
        badge->enableOnNotification.emplace_back(marker);
        swapper = button->gameObject()->AddComponent<UISpriteSwapper>();
        swapper->swapImage = button->gameObject()->GetComponent<Engine::UI::Image>();
        // Index 0 is the picture for no notifications and index 1 the one for a count above zero.
        // Both are default sprites, so the tests tell them apart by pointer.
        swapper->sprites = {std::make_shared<Engine::Sprite>(), std::make_shared<Engine::Sprite>()};
        badge->spriteSwaper = swapper;
    }

    std::string Count() const { return badge->notificationCount->GetTextValue(); }
    bool Marked() const { return badge->enableOnNotification[0]->gameObject()->activeSelf(); }
    const std::shared_ptr<Engine::Sprite>& Shown() const { return swapper->swapImage->sprite(); }

    UIButton* button = nullptr;
    UINotificationTag* badge = nullptr;
    UISpriteSwapper* swapper = nullptr;
};

TEST_F(BadgeTest, TheBadgeShowsTheSumOfItsTags) {
    NotificationTagManager::UpdateValue(NoteTag::FriendRequests, 2);
    button->gameObject()->SetActive(true);
    EXPECT_EQ(Count(), "2") << "the counts stored before it was made";
    NotificationTagManager::UpdateValue(NoteTag::KeyChest, 3);
    // Wheelspin is not among the display tags, so its 7 is left out and the sum stays 2 + 3 = 5.
    NotificationTagManager::UpdateValue(NoteTag::Wheelspin, 7);
    EXPECT_EQ(Count(), "5");
    EXPECT_TRUE(Marked());
    EXPECT_EQ(Shown(), swapper->sprites[1]);

    // One tag falling to zero is not enough to clear the marker: 0 + 3 still leaves 3. Only the
    // next update brings the sum to 0, which hides the marker and restores the first sprite.
    NotificationTagManager::UpdateValue(NoteTag::FriendRequests, 0);
    EXPECT_EQ(Count(), "3");
    EXPECT_TRUE(Marked());
    NotificationTagManager::UpdateValue(NoteTag::KeyChest, 0);
    EXPECT_EQ(Count(), "0");
    EXPECT_FALSE(Marked());
    EXPECT_EQ(Shown(), swapper->sprites[0]);
}

TEST_F(BadgeTest, ActionsFireForAnyTagAndClicksReportTheClickTags) {
    int available = 0;
    int unavailable = 0;
    UINotificationTag::NotificationAction onSpin;
    // The moment is left at its default, which fires when the count becomes available; offSpin
    // below sets the opposite one.
    onSpin.tag = NoteTag::Wheelspin;
    onSpin.action.Add([&available] { ++available; });
    UINotificationTag::NotificationAction offSpin;
    offSpin.tag = NoteTag::Wheelspin;
    offSpin.when = UINotificationTag::NotificationAction::When::OnUnavailable;
    offSpin.action.Add([&unavailable] { ++unavailable; });
    badge->actions = {onSpin, offSpin};
    std::vector<NoteTag> clicked;
    NotificationTagManager::OnClicked.Add([&clicked](NoteTag tag) { clicked.push_back(tag); });
    button->gameObject()->SetActive(true);

    // Going to 1 fires only the first action and going back to 0 only the second, so each counter
    // ends at 1.
    NotificationTagManager::UpdateValue(NoteTag::Wheelspin, 1);
    NotificationTagManager::UpdateValue(NoteTag::Wheelspin, 0);
    EXPECT_EQ(available, 1) << "a tag the badge does not display";
    EXPECT_EQ(unavailable, 1);
    EXPECT_EQ(Count(), "0");

    Tap({50, 50});
    EXPECT_EQ(clicked, (std::vector<NoteTag>{NoteTag::KeyChest, NoteTag::FriendRequests}));
    // Only the badge component goes, while the button stays. The second tap therefore still lands
    // on a working button, and unchanged counters show that the badge removed its listeners.
    Engine::Object::DestroyImmediate(badge);
    Tap({50, 50});
    NotificationTagManager::UpdateValue(NoteTag::Wheelspin, 1);
    EXPECT_EQ(clicked.size(), 2u) << "a destroyed badge no longer listens";
    EXPECT_EQ(available, 1);
}

class NotificationTest : public Testing::UIFixture {
protected:
    NotificationTest() {
        auto* root = Engine::GameObject::Create("Toast");
        // The root is inactive while the parts are added, so the notification does not start until
        // its element, labels and images are assigned. Activating it comes after that, and hiding
        // the element last gives each test a hidden message to begin with.
        root->SetActive(false);
        auto* screen = Engine::GameObject::Create("Panel", root->transform());
        element = screen->AddComponent<UIAutonomeElement>();
        notification = root->AddComponent<UINotification>();
        notification->m_Element = element;
        notification->labels = {MakeLabel("Title", screen->transform()),
                                MakeLabel("Body", screen->transform())};
        auto* icon = Engine::GameObject::Create("Icon", screen->transform());
        notification->images = {icon->AddComponent<Engine::UI::Image>()};
        root->SetActive(true);
        element->Hide();
    }

    bool Visible() const { return element->IsVisible(); }
    std::string Title() const { return notification->labels[0]->GetTextValue(); }

    UIAutonomeElement* element = nullptr;
    UINotification* notification = nullptr;
};

TEST_F(NotificationTest, AMessageOfNoDurationStaysTheDefaultTime) {
    int hidden = 0;
    // A duration of 0 selects the default. The message is still up after 1.9 s and gone after 2.1
    // s, so the default lies between those times.
    notification->SetLabelText("Hello", 0).SetCallback(Engine::Action<>([&hidden] { ++hidden; })).Show(0.0f);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(notification->ShownCount, 1);
    Run(1.9f);
    EXPECT_TRUE(Visible());
    Run(0.2f);
    EXPECT_FALSE(Visible());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(Title(), "") << "cleared on hide";
    EXPECT_FALSE(notification->labels[0]->gameObject()->activeSelf());

    // The unlimited switch outweighs the 1 s passed to Show: the message outlasts 5 s and leaves
    // only through Hide.
    notification->unlimitedDuration = true;
    notification->Show(1.0f);
    Run(5.0f);
    EXPECT_TRUE(Visible());
    notification->Hide();
    EXPECT_FALSE(Visible());
    EXPECT_EQ(hidden, 1) << "the callback was dropped after it ran";
}

TEST_F(NotificationTest, ScheduledMessagesFollowOneAnother) {
    notification->SetLabelText("First", 0).Show(1.0f);
    // Settings chained onto Schedule belong to the queued entry, so the title on screen stays
    // "First" until that message has run out.
    notification->Schedule().SetLabelText("Second").SetDuration(0.5f);
    notification->Schedule().SetLabelText("Third");
    notification->Schedule().SetLabelText("Fourth").SetDuration(1.0f);
    // Each step adds to the one before, giving checks at 0.95, 1.05, 1.55, 3.05 and 3.55 s. First
    // ends at 1.0 and Second at 1.5; Third has no duration and takes the default, so it is still
    // there at 3.05 and has made way for Fourth by 3.55.
    const std::pair<float, const char*> timeline[] = {
        {0.95f, "First"}, {0.1f, "Second"}, {0.5f, "Third"}, {1.5f, "Third"}, {0.5f, "Fourth"}};
    for (const auto& [seconds, title] : timeline) {
        Run(seconds);
        EXPECT_TRUE(Visible()) << title;
        EXPECT_EQ(Title(), title);
    }
    Run(1.0f);
    EXPECT_FALSE(Visible());
    // The direct Show and the three queued messages each count once.
    EXPECT_EQ(notification->ShownCount, 4);
    EXPECT_TRUE(notification->scheduled.empty());
}

TEST_F(NotificationTest, AnIndexBeyondTheListIsLoggedAndTheChainGoesOn) {
    Engine::Testing::LogCapture log;
    // The fixture has two labels and one image, so index 2 is too high for both and -1 too low.
    // Each bad call logs one error, changes nothing and still returns the notification, which lets
    // the valid label 1 be set further down the chain.
    notification->SetLabelText("Ignored", 2)
        .SetImage(std::make_shared<Engine::Sprite>(), 2)
        .SetLabelKey(std::string("#loading"), -1)
        .SetLabelText("Shown", 1)
        .Show(1.0f);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (Lines{"UINotification: no label 2 on Toast", "UINotification: no image 2 on Toast",
                     "UINotification: no label -1 on Toast"}));
    EXPECT_EQ(notification->labels[1]->GetTextValue(), "Shown");
    EXPECT_TRUE(notification->labels[1]->gameObject()->activeSelf());
    EXPECT_TRUE(Visible());
}

} // namespace
} // namespace Vorn::UI
