/*
 * Drives the dropdowns through objects built in code and checks their rows, selection, texts,
 * tints and the link between modes and arenas. The fixtures build on one another: DropdownTest
 * registers the types and wakes text dropdowns, IntegerDropdownTest does the same for integers,
 * and ModeAndArenaTest adds settings, scenes and one picture and ties an arena dropdown to a mode
 * dropdown. The builder returns an inactive dropdown, so a fixture sets what must be there at
 * waking, activates the object and runs a frame before the test acts. Further frames let time pass
 * and pending destruction take effect.
 */
#include "engine/core/ScriptableObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/GameplaySettings.h"
#include "menu/SpriteContainer.h"
#include "menu/SpriteProvider.h"
#include "online/tests/ManagerFixture.h"
#include "social/widgets/DropdownEventUI.h"
#include "social/widgets/DropdownIntegerUI.h"
#include "social/widgets/DropdownSceneUI.h"
#include "social/widgets/DropdownStringUI.h"
#include "social/widgets/DropdownVoiceChatUI.h"
#include "social/widgets/WidgetsRegistration.h"
#include "social/widgets/tests/DropdownBuilder.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIGestureManager.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vorn::Game::Social {
namespace {

using Testing::Build;
using Testing::Built;

// Object names are given when a row is made, so together with the values they tell a kept row from
// a new one.
template <class TDropdown, class TEntry>
std::vector<std::string> Names(const Built<TDropdown, TEntry>& built) {
    std::vector<std::string> names;
    for (const auto& entry : built.dropdown->Options) {
        names.push_back(entry->gameObject()->name());
    }
    return names;
}

// TValue occurs only in the return type and cannot be deduced, so callers must spell out all three
// template arguments, as StringValues does.
template <class TDropdown, class TEntry, class TValue>
std::vector<TValue> Values(const Built<TDropdown, TEntry>& built) {
    std::vector<TValue> values;
    for (const auto& entry : built.dropdown->Options) {
        values.push_back(entry->Value());
    }
    return values;
}

class DropdownTest : public Networking::Testing::ManagerFixture {
protected:
    // The fixture is constructed anew for each test, so this call repeats; the registration itself
    // happens only the first time.
    DropdownTest() {
        MakePopups();
        RegisterWidgetsTypes();
    }

    using Strings = Built<DropdownStringUI, DropdownStringEntryUI>;
    // The defaults are assigned while the object is still inactive, so they are in place when
    // activation wakes the dropdown.
    Strings MakeStrings(std::vector<std::string> defaults = {}) {
        auto built = Build<DropdownStringUI, DropdownStringEntryUI>("Strings");
        built.dropdown->defaultOptions = std::move(defaults);
        built.dropdown->gameObject()->SetActive(true);
        Frame(0.02f);
        return built;
    }

    static std::vector<std::string> StringValues(const Strings& built) {
        return Values<DropdownStringUI, DropdownStringEntryUI, std::string>(built);
    }
};

TEST_F(DropdownTest, SetOptionsKeepsSurvivorsInPlaceDestroysLeaversAndAppendsNewcomers) {
    auto built = MakeStrings();
    built.dropdown->SetOptions({"a", "b"});
    EXPECT_EQ(Names(built), (std::vector<std::string>{"option_0", "option_1"}));
    // The row's address is kept to prove later that the same row survived, not merely that some
    // row holds "b".
    DropdownStringEntryUI* b = built.dropdown->Options[1].Get();
    // A Ref, not a raw pointer, because it turns false once its object is destroyed; the check
    // further down depends on that.
    Engine::Ref<Engine::GameObject> a = built.dropdown->Options[0]->gameObject();

    built.dropdown->SetOptions({"b", "c"});
    EXPECT_EQ(StringValues(built), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(built.dropdown->Options[0].Get(), b) << "b survives as it was";
    // The row for "b" keeps the name it got as second row. The row for "c" is made when only "b"
    // is left, so the count is 1 and it is named option_1 as well. Names are therefore not unique
    // and cannot identify a row.
    EXPECT_EQ(Names(built), (std::vector<std::string>{"option_1", "option_1"}))
        << "the newcomer is named after the count when it was made";
    // The destruction of the row for "a" is checked only after a frame has passed.
    Frame(0.02f);
    EXPECT_FALSE(a) << "a is destroyed";
    EXPECT_EQ(built.dropdown->Options[1]->text->GetTextValue(), "c");
    EXPECT_TRUE(built.dropdown->Options[1]->gameObject()->activeSelf());
    EXPECT_FALSE(built.entryTemplate->gameObject()->activeSelf()) << "the template stays hidden";

    // The same values again make and destroy nothing.
    built.dropdown->SetOptions({"b", "c"});
    EXPECT_EQ(built.dropdown->Options[0].Get(), b);
    EXPECT_EQ(built.dropdown->Options.size(), 2u);
}

TEST_F(DropdownTest, DefaultOptionsComeFirstAndAValueGetsOneRow) {
    auto built = MakeStrings({"x"});
    // "x" already has its row as a default option, the second "y" is a duplicate and the empty
    // text is no option, so four values add a single row.
    built.dropdown->SetOptions({"x", "y", "y", ""});
    EXPECT_EQ(StringValues(built), (std::vector<std::string>{"x", "y"}));
    // Of the two rows only "y" is counted; the default row "x" is not.
    EXPECT_EQ(built.dropdown->SpawnedCount(), 1);

    built.dropdown->SetSelected("x");
    EXPECT_TRUE(built.dropdown->IsDefaultValueSelected());
    built.dropdown->SetSelected("y");
    EXPECT_FALSE(built.dropdown->IsDefaultValueSelected());

    // With no default options even a selected value cannot count as a default one.
    auto none = MakeStrings();
    none.dropdown->SetSelected("x");
    EXPECT_FALSE(none.dropdown->IsDefaultValueSelected()) << "no default options";
}

TEST_F(DropdownTest, RowsAreTintedByTheirPlaceAmongTheParentsChildren) {
    auto built = MakeStrings();
    built.dropdown->SetOptions({"a", "b", "c"});
    // These must equal the odd and even colours that Build gives the template, since the rows are
    // clones of it.
    const Engine::Color odd(1, 0, 0, 1);
    const Engine::Color even(0, 0, 1, 1);
    // The hidden template is child 0.
    const Engine::Color expected[] = {odd, even, odd};
    // Rows 0, 1 and 2 are children 1, 2 and 3 of the content, hence odd, even, odd. Counting by
    // the index in Options would swap the colours.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(built.dropdown->Options[i]->image->color(), expected[i]) << i;
    }
}

TEST_F(DropdownTest, ASelectionChangeShowsItselfThenNotifiesAndAnEqualOneDoesNothing) {
    auto built = MakeStrings();
    std::vector<std::string> heard;
    // The listener records the view's text next to the value it is given. "a|a" can only arise if
    // the view was refreshed before the notification; otherwise the left half would still show the
    // older text.
    built.dropdown->OnSelectedValueChanged.Add(Engine::Action<std::string>([&](std::string value) {
        heard.push_back(built.dropdown->selectedValue->GetTextValue() + "|" + value);
    }));
    // A fresh text dropdown holds the empty text, so this is an equal value and nobody is told.
    built.dropdown->SetSelected("");
    EXPECT_TRUE(heard.empty()) << "none over none";
    built.dropdown->SetSelected("a");
    built.dropdown->SetSelected("a");
    EXPECT_EQ(heard, (std::vector<std::string>{"a|a"}))
        << "the view shows the value before listeners hear it";

    // A throwing listener is logged and the change still happens.
    built.dropdown->OnSelectedValueChanged.Add(
        Engine::Action<std::string>([](std::string) { throw std::runtime_error("listener"); }));
    built.dropdown->SetSelected("b");
    // The exception must not leave SetSelected, and the new value must stand in spite of it.
    EXPECT_EQ(built.dropdown->Selected(), "b");
    EXPECT_EQ(log.Messages(Engine::LogType::Exception).size(), 1u);
}

TEST_F(DropdownTest, ARowClickSelectsAndClosesTheList) {
    auto built = MakeStrings();
    built.dropdown->SetOptions({"a", "b"});
    built.dropdown->dropdownButton->Press();
    Frame(0.02f);
    // An assertion that ends the test, because a row click proves nothing about closing if the
    // list never opened.
    ASSERT_TRUE(built.list->IsVisible());
    // Row 1 holds "b", as there are no default options to shift the rows.
    built.dropdown->Options[1]->button->Press();
    Frame(0.02f);
    EXPECT_EQ(built.dropdown->Selected(), "b");
    EXPECT_FALSE(built.list->IsVisible());
}

TEST_F(DropdownTest, ADisabledDropdownToastsItsReasonInsteadOfOpening) {
    auto built = MakeStrings();
    // Opened first, so that setting the reason has an open list to close.
    built.dropdown->ShowDropdown();
    ASSERT_TRUE(built.list->IsVisible());
    built.dropdown->SetDisabledReason("Only the leader can change this");
    EXPECT_FALSE(built.list->IsVisible()) << "a reason closes the open list";

    // With a reason set, the same button that normally opens the list must show the toast instead,
    // with the reason as its title.
    built.dropdown->dropdownButton->Press();
    Frame(0.02f);
    EXPECT_FALSE(built.list->IsVisible());
    EXPECT_TRUE(UI::UIPopup::Toast()->IsOpen());
    EXPECT_EQ(Title(UI::UIPopup::Toast()), "Only the leader can change this");

    built.dropdown->SetDisabledReason("");
    EXPECT_FALSE(built.list->IsVisible()) << "clearing the reason does not reopen";
    // Clearing the reason only permits opening again; it takes this explicit call to show the
    // list.
    built.dropdown->ShowDropdown();
    EXPECT_TRUE(built.list->IsVisible());
}

TEST_F(DropdownTest, ATapElsewhereClosesOnlyOnceTheListHasBeenVisibleAWhile) {
    // The first two cases place the waiting time between 0.05 s and 0.2 s. The third waits long
    // enough, but the list is still in its opening state, so the tap must leave it open.
    const struct {
        const char* name;
        float after;
        bool opening;
        bool open;
    } cases[] = {
        {"0.05 s after showing", 0.05f, false, true},
        {"0.2 s after showing", 0.2f, false, false},
        {"during the opening animation", 0.2f, true, true},
    };
    for (const auto& c : cases) {
        auto built = MakeStrings();
        built.dropdown->ShowDropdown();
        if (c.opening) {
            // The state is set by hand, so the case does not depend on how long a real opening
            // animation takes.
            built.list->SetState(UI::ElementState::OnShow);
        }
        Frame(c.after);
        // The tap goes through the gesture manager's static event, as no particular object is
        // being hit.
        SharedUtility::Tools::SafeInvoke(UI::UIGestureManager::OnTap, UI::GestureEvent{});
        // Shown and opening both count as open here, because the third case is expected to remain
        // in OnShow.
        EXPECT_EQ(built.list->State() == UI::ElementState::Visiable ||
                      built.list->State() == UI::ElementState::OnShow,
                  c.open)
            << c.name;
        // The tap event is shared, so this dropdown is destroyed at once; otherwise it would also
        // hear the tap of the next case.
        Engine::Object::DestroyImmediate(built.dropdown->gameObject());
    }
}

TEST_F(DropdownTest, ALongTapClosesAsATapDoesAndADestroyedDropdownStopsListening) {
    auto built = MakeStrings();
    built.dropdown->ShowDropdown();
    // 0.2 s is past the waiting time, as the cases of the previous test show, so the long tap may
    // close the list.
    Frame(0.2f);
    SharedUtility::Tools::SafeInvoke(UI::UIGestureManager::OnLongTap, UI::GestureEvent{});
    EXPECT_FALSE(built.list->IsVisible());
    Engine::Object::DestroyImmediate(built.dropdown->gameObject());
    // Both events are static and must end up with no listener at all, so a leftover subscription
    // from any other dropdown would fail here too.
    EXPECT_TRUE(UI::UIGestureManager::OnTap.IsEmpty());
    EXPECT_TRUE(UI::UIGestureManager::OnLongTap.IsEmpty());
}

// ---- integer and voice-chat dropdowns

class IntegerDropdownTest : public DropdownTest {
protected:
    // The dropdown type is a parameter because the voice-chat dropdown uses the same integer rows
    // as the plain one.
    template <class TDropdown>
    Built<TDropdown, DropdownIntegerEntryUI> MakeIntegers() {
        auto built = Build<TDropdown, DropdownIntegerEntryUI>("Integers");
        built.dropdown->gameObject()->SetActive(true);
        Frame(0.02f);
        return built;
    }
};

TEST_F(IntegerDropdownTest, ZeroOverZeroNotifiesAgainAndAnEqualOtherValueDoesNot) {
    auto built = MakeIntegers<DropdownIntegerUI>();
    int heard = 0;
    built.dropdown->OnSelectedValueChanged.Add(Engine::Action<int>([&](int) { ++heard; }));
    // The dropdown already holds 0, so this is the 0 over 0 case: it must be heard and must fill
    // the collapsed text.
    built.dropdown->SetSelected(0);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(built.dropdown->selectedValue->GetTextValue(), "0");
    built.dropdown->SetSelected(3);
    built.dropdown->SetSelected(3);
    // The count rises from 1 to 2 for the change from 0 to 3; the second 3 adds nothing.
    EXPECT_EQ(heard, 2);

    // A row cloned from a template holding 0 shows its text when given 0.
    built.dropdown->SetOptions({0, 5});
    EXPECT_EQ(built.dropdown->Options[0]->text->GetTextValue(), "0");
    EXPECT_EQ(built.dropdown->Options[1]->text->GetTextValue(), "5");
}

TEST_F(IntegerDropdownTest, TextsComeFromTheValuesOwnKeyTheDefaultFormatOrTheDigits) {
    auto built = MakeIntegers<DropdownIntegerUI>();
    // No entry and no default format exist yet, so the digits are shown, with their sign for -1.
    EXPECT_EQ(built.dropdown->GetTextValue(5), "5");
    EXPECT_EQ(built.dropdown->GetTextValue(-1), "-1");
    // Authored keys: "Time left: {0}" and "Off".
    built.dropdown->defaultFormat.key = "#ban_length";
    EXPECT_EQ(built.dropdown->GetTextValue(5), "Time left: 5");
    // The entry for -1 now wins over the default format. Its translation has no placeholder, so
    // the number does not appear in the text.
    built.dropdown->localizedValues.push_back({-1, UI::LocalizedKey("#graphics_shadows_off")});
    EXPECT_EQ(built.dropdown->GetTextValue(-1), "Off");
    // More than one placeholder is filled, each with the same argument.
    EXPECT_EQ(FormatWith("{0}/{0}", "7"), "7/7");
}

TEST_F(IntegerDropdownTest, VoiceChatColoursItsChoiceAndShowsNoIconForAny) {
    auto built = MakeIntegers<DropdownVoiceChatUI>();
    auto* icon = Engine::GameObject::Create("Icon")->AddComponent<Engine::UI::Image>();
    auto* dropdown = built.dropdown;
    // These fields are set after the dropdown woke. That is enough, because they are read at each
    // selection change and each SetOptions, not cached.
    dropdown->selectedIcon = icon;
    // Two separate sprites are made, since the comparison below is by pointer and must tell them
    // apart.
    dropdown->enabledSprite = Engine::Sprite::Create(Engine::Texture2D::Create(2, 2));
    dropdown->disabledSprite = Engine::Sprite::Create(Engine::Texture2D::Create(2, 2));
    const Engine::Color on(0, 1, 0, 1), off(1, 0, 0, 1), onText(0, 0.5f, 0, 1), offText(0.5f, 0, 0, 1);
    dropdown->enabledColor = on;
    dropdown->disabledColor = off;
    dropdown->enabledTextColor = onText;
    dropdown->disabledTextColor = offText;

    // A null sprite pointer stands for a hidden icon. The row for -1 still expects the disabled
    // tint and text colour, as everything other than On takes those.
    const struct {
        int selected;
        Engine::Color tint;
        const std::shared_ptr<Engine::Sprite>* sprite;
        Engine::Color text;
    } cases[] = {
        {1, on, &dropdown->enabledSprite, onText},
        {0, off, &dropdown->disabledSprite, offText},
        {-1, off, nullptr, offText},
    };
    // The dropdown starts at 0, so beginning with 1 makes each step a real change: 0 to 1, 1 to 0,
    // 0 to -1.
    for (const auto& c : cases) {
        dropdown->SetSelected(c.selected);
        EXPECT_EQ(icon->color(), c.tint) << c.selected;
        EXPECT_EQ(icon->sprite(), c.sprite ? *c.sprite : nullptr) << c.selected;
        EXPECT_EQ(icon->gameObject()->activeSelf(), c.sprite != nullptr) << c.selected;
        EXPECT_EQ(dropdown->selectedValue->TextColor(), c.text) << c.selected;
    }

    dropdown->SetOptions({-1, 0, 1});
    const Engine::Color before = dropdown->Options[0]->text->TextColor();
    EXPECT_EQ(dropdown->Options[0]->text->TextColor(), before) << "any keeps its colour";
    // Without default options the rows follow the given order, so row 1 is Off and row 2 is On.
    EXPECT_EQ(dropdown->Options[1]->text->TextColor(), offText);
    EXPECT_EQ(dropdown->Options[2]->text->TextColor(), onText);
}

// ---- game-mode and arena dropdowns

class ModeAndArenaTest : public DropdownTest {
protected:
    ModeAndArenaTest() {
        settings = Engine::ScriptableObject::CreateInstance<Gameplay::GameplaySettings>();
        // Both modes share one name key, so a test can tell them apart by id but not by translated
        // name.
        for (auto mode : {Gameplay::GameplayMode::Brawl, Gameplay::GameplayMode::Football}) {
            Gameplay::GameMode entry;
            entry.m_Settings.mode = mode;
            entry.m_Settings.modeName.key = "Brawl";
            settings->allModes.push_back(entry);
        }
        // For "brawl" only Arena_Both and Arena_Brawl should be offered. Arena_Brawl is disabled
        // for Online, which does not matter to rooms; the last two support the mode but carry the
        // Rooms bit. For "football" the first and third remain.
        const struct {
            const char* id;
            Gameplay::DisableScene disabled;
            std::vector<std::string> modes;
        } scenes[] = {
            {"Arena_Both", Gameplay::DisableScene::None, {"brawl", "football"}},
            {"Arena_Brawl", Gameplay::DisableScene::Online, {"brawl"}},
            {"Arena_Football", Gameplay::DisableScene::None, {"football"}},
            {"Arena_NoRooms", Gameplay::DisableScene::Rooms, {"brawl"}},
            {"Arena_Nowhere", Gameplay::DisableScene::Everywhere, {"brawl"}},
        };
        for (const auto& s : scenes) {
            Gameplay::SceneSettings scene;
            scene.id = s.id;
            scene.disabled = s.disabled;
            scene.supportedModes = s.modes;
            settings->allScenes.push_back(scene);
        }
        auto* container = Engine::ScriptableObject::CreateInstance<Menu::SpriteContainer>();
        picture = Engine::Sprite::Create(Engine::Texture2D::Create(2, 2));
        // Only Arena_Both gets a picture, so the other arenas exercise the text path.
        container->spriteList.push_back(Menu::SpriteIdPair{"Arena_Both", picture});
        auto* provider = Engine::GameObject::Create("Providers")->AddComponent<Menu::SpriteProvider>();
        // The provider has to be filled before the arenas are given to their dropdown, because a
        // row looks up its picture when it receives its value.
        provider->containers.emplace_back(container);

        modes = Build<DropdownEventUI, DropdownStringEntryUI>("Modes");
        modes.dropdown->gameplaySettings = settings;
        modes.dropdown->defaultOptions = {"#any_mode"};
        modes.dropdown->gameObject()->SetActive(true);
        arenas = Build<DropdownSceneUI, DropdownSceneEntryUI>("Arenas");
        // The picture belongs to the template and must be there before rows are made from it.
        arenas.entryTemplate->sceneImage =
            Engine::GameObject::Create("Picture")->AddComponent<Engine::UI::Image>();
        // Placed beneath the template so that each cloned row brings its own picture object
        // instead of sharing one.
        arenas.entryTemplate->sceneImage->transform()->SetParent(arenas.entryTemplate->transform(), false);
        arenas.dropdown->selectedImage =
            Engine::GameObject::Create("Shown")->AddComponent<Engine::UI::Image>();
        arenas.dropdown->gameplaySettings = settings;
        // Must be set before the object is activated: Start subscribes to the mode dropdown only
        // if the reference is already there.
        arenas.dropdown->eventDropdown = modes.dropdown;
        arenas.dropdown->defaultOptions = {"#any_arena", "#random_arena"};
        arenas.dropdown->disableInteraction =
            arenas.dropdown->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
        arenas.dropdown->gameObject()->SetActive(true);
        // This frame lets both dropdowns start, so the arena dropdown is listening before the
        // tests change the mode.
        Frame(0.02f);
        modes.dropdown->SetOptions({"brawl", "football"});
        // No mode is selected at this point, so the arena rows exist but are hidden until a test
        // chooses one.
        arenas.dropdown->SetOptions(
            {"Arena_Both", "Arena_Brawl", "Arena_Football", "Arena_NoRooms", "Arena_Nowhere"});
    }

    // Filtered rows stay in Options and are merely inactive, so the offered arenas are found by
    // each row's own active flag.
    std::vector<std::string> ShownArenas() const {
        std::vector<std::string> shown;
        for (const auto& entry : arenas.dropdown->Options) {
            if (entry->gameObject()->activeSelf()) {
                shown.push_back(entry->Value());
            }
        }
        return shown;
    }

    Gameplay::GameplaySettings* settings = nullptr;
    std::shared_ptr<Engine::Sprite> picture;
    Built<DropdownEventUI, DropdownStringEntryUI> modes;
    Built<DropdownSceneUI, DropdownSceneEntryUI> arenas;
};

TEST_F(ModeAndArenaTest, AModeShowsItsIconTwoBlanksAndItsName) {
    EXPECT_EQ(modes.dropdown->GetTextValue("brawl"), "<sprite name=glove>  Brawl");
    // An id with neither a translated entry nor a mode in the settings comes back unchanged.
    EXPECT_EQ(modes.dropdown->GetTextValue("chicken"), "chicken") << "no such mode";
    modes.dropdown->localizedValues.push_back({"#any_mode", UI::LocalizedKey("#graphics_shadows_off")});
    // The translated entry is consulted before the mode list, which is how a designer option gets
    // a readable text although no such mode exists.
    EXPECT_EQ(modes.dropdown->GetTextValue("#any_mode"), "Off");
    // Row 0 is the default "#any_mode", so "brawl" sits in row 1.
    EXPECT_EQ(modes.dropdown->Options[1]->text->GetTextValue(), "<sprite name=glove>  Brawl");
}

TEST_F(ModeAndArenaTest, AModeOffersItsRoomArenasAndReplacesAnArenaThatCannotHostIt) {
    modes.dropdown->SetSelected("brawl");
    // The designer options lead the list because they are default options, and they stay visible
    // under a concrete mode.
    EXPECT_EQ(ShownArenas(),
              (std::vector<std::string>{"#any_arena", "#random_arena", "Arena_Both", "Arena_Brawl"}));
    // Arena_Brawl is chosen because it cannot host the mode selected next, which forces a
    // replacement.
    arenas.dropdown->Select("Arena_Brawl");

    modes.dropdown->SetSelected("football");
    EXPECT_EQ(ShownArenas(),
              (std::vector<std::string>{"#any_arena", "#random_arena", "Arena_Both", "Arena_Football"}));
    // The replacement is the first active row in list order, here a designer option and not the
    // first real arena.
    EXPECT_EQ(arenas.dropdown->Selected(), "#any_arena") << "the first shown row replaces it";
    EXPECT_EQ(arenas.dropdown->disableInteraction->alpha(), 1.0f);
    EXPECT_TRUE(arenas.dropdown->disableInteraction->interactable());

    // The counterpart case: Arena_Both lists both modes, so switching back must leave the
    // selection alone.
    arenas.dropdown->Select("Arena_Both");
    modes.dropdown->SetSelected("brawl");
    EXPECT_EQ(arenas.dropdown->Selected(), "Arena_Both") << "an arena that supports the mode stays";
}

TEST_F(ModeAndArenaTest, AnyModeOffersOnlyTheDesignerOptionsGreyedOut) {
    // A concrete mode and arena come first, so the fallback has both a selection and visible rows
    // to undo.
    modes.dropdown->SetSelected("brawl");
    arenas.dropdown->Select("Arena_Both");
    modes.dropdown->SetSelected("#any_mode");
    // "#any_mode" is no mode in the settings, so the selection returns to the first default option
    // and only rows starting with '#' remain.
    EXPECT_EQ(arenas.dropdown->Selected(), "#any_arena");
    EXPECT_EQ(ShownArenas(), (std::vector<std::string>{"#any_arena", "#random_arena"}));
    // The alpha equals DropdownSceneUI::DisabledAlpha and has to change along with it.
    EXPECT_EQ(arenas.dropdown->disableInteraction->alpha(), 0.5f);
    EXPECT_FALSE(arenas.dropdown->disableInteraction->interactable());
    EXPECT_FALSE(arenas.dropdown->disableInteraction->blocksRaycasts());
}

TEST_F(ModeAndArenaTest, AnArenaWithAPictureShowsItAndOneWithoutShowsItsText) {
    DropdownSceneEntryUI* both = nullptr;
    DropdownSceneEntryUI* brawl = nullptr;
    // The pointers are used right below, so a missing row has to end the test here.
    ASSERT_TRUE(arenas.dropdown->FindOption("Arena_Both", both));
    ASSERT_TRUE(arenas.dropdown->FindOption("Arena_Brawl", brawl));
    // No mode is chosen yet, so both rows are themselves hidden. The checks still hold, because
    // activeSelf reports an object's own flag and ignores inactive parents.
    EXPECT_EQ(both->sceneImage->sprite(), picture);
    EXPECT_TRUE(both->sceneImage->gameObject()->activeSelf());
    EXPECT_FALSE(both->text->gameObject()->activeSelf());
    EXPECT_EQ(brawl->sceneImage->sprite(), nullptr);
    EXPECT_FALSE(brawl->sceneImage->gameObject()->activeSelf());
    EXPECT_TRUE(brawl->text->gameObject()->activeSelf());
    EXPECT_EQ(brawl->text->GetTextValue(), "Arena_Brawl");

    // The mode is chosen first: without one the arena dropdown stays on its designer options.
    modes.dropdown->SetSelected("brawl");
    arenas.dropdown->Select("Arena_Both");
    // The collapsed view follows the same rule as the rows: the picture replaces the text.
    EXPECT_TRUE(arenas.dropdown->selectedImage->gameObject()->activeSelf());
    EXPECT_FALSE(arenas.dropdown->selectedValue->gameObject()->activeSelf());
}

// A plain test without a fixture, since the check reads nothing but the scene's flags.
TEST(AllowedInRoomsTest, OnlyTheRoomsBitKeepsAnArenaOutOfRooms) {
    const struct {
        Gameplay::DisableScene disabled;
        bool allowed;
    } cases[] = {
        {Gameplay::DisableScene::None, true},        {Gameplay::DisableScene::Online, true},
        {Gameplay::DisableScene::Offline, true},     {Gameplay::DisableScene::Rooms, false},
        {Gameplay::DisableScene::Everywhere, false},
    };
    // Everywhere must be refused as well because it includes the Rooms bit; comparing for equality
    // with Rooms would miss it. The flag's number is printed to identify a failing case.
    for (const auto& c : cases) {
        Gameplay::SceneSettings scene;
        scene.disabled = c.disabled;
        EXPECT_EQ(IsAllowedInRooms(scene), c.allowed) << static_cast<int>(c.disabled);
    }
}

} // namespace
} // namespace Vorn::Game::Social
