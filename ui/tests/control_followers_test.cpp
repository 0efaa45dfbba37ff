// Small components that follow buttons and toggles pressed on screen: the group pointer, the sprite and
// material swappers and the vibration triggers.
#include "ControlFixture.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/storage/tests/TempFolder.h"
#include "foundation/storage/Haptics.h"
#include "ui/UIButton.h"
#include "ui/UISpriteSwapper.h"
#include "ui/UIToggleGroup.h"
#include "ui/UIToggleGroupPointer.h"
#include "ui/UIToggleSpriteSwapper.h"
#include "ui/UIUnclickableMaterialSwapper.h"
#include "ui/UIVibration.h"

#include <memory>
#include <vector>

namespace Vorn::UI {
namespace {

using Game::HapticPattern;

// Gives the tests a headless haptics recorder and a temporary data folder. Members are built
// before the constructor body and destroyed after the destructor body, so both are valid while
// they are being installed and removed.
class FollowersTest : public Testing::ControlFixture {
protected:
    FollowersTest() {
        Engine::Application::SetPersistentDataPath(folder.Path());
        Game::Haptics::Install(haptics);
    }
    // The installed haptics are global and would otherwise stay in place for tests that run after
    // this fixture.
    ~FollowersTest() override { Game::Haptics::Install(nullptr); }

    /// Toggles A at x 0 and B at x 200 of one group that may switch off, all off, started.
    void MakeTabs() {
        group = Engine::GameObject::Create("Tabs")->AddComponent<UIToggleGroup>();
        group->allowSwitchOff = true;
        for (const char* name : {"A", "B"}) {
            // The count before the push gives the position: 0 for A, then 1 * 200 for B. The group
            // is assigned before activation, so the toggle wakes already belonging to it.
            auto* toggle = MakeControl<UIToggle>(name, {toggles.size() * 200.0f, 0});
            toggle->toggleGroup = group;
            toggle->gameObject()->SetActive(true);
            toggles.push_back(toggle);
        }
    }

    // Each call gives a separate instance; the tests compare sprites by pointer, so their content
    // does not matter.
    static std::shared_ptr<Engine::Sprite> NewSprite() { return std::make_shared<Engine::Sprite>(); }

    Engine::Testing::TempFolder folder;
    std::shared_ptr<Game::HeadlessHaptics> haptics = std::make_shared<Game::HeadlessHaptics>();
    UIToggleGroup* group = nullptr;
    std::vector<UIToggle*> toggles;
};

// The name becomes part of the test's name, so it may hold only letters and digits.
struct PointerCase {
    const char* name;
    bool adopt;
    bool preserve;
};

class PointerTest : public FollowersTest, public ::testing::WithParamInterface<PointerCase> {};

// Checks the pointer in three stages: at rest with no toggle on, attached to B after a tap, and
// rewound after B goes off.
TEST_P(PointerTest, ThePointerStaysUntilAToggleIsOnThenFollowsIt) {
    MakeTabs();
    auto* rect = Engine::UI::RectTransform::Create("Pointer", screen->rectTransform());
    rect->SetAnchoredPosition({500, 300});
    rect->gameObject()->SetActive(false);
    auto* pointer = rect->gameObject()->AddComponent<UIToggleGroupPointer>();
    pointer->group = group;
    pointer->toggleShouldAdoptThisAsOwnChild = GetParam().adopt;
    pointer->preserveAnchoredPosition = GetParam().preserve;
    auto* tween = rect->gameObject()->AddComponent<Engine::TweenAnimation>();
    tween->animationType = Engine::TweenAnimationType::Scale;
    tween->endValueV3 = Engine::Vector3(2, 2, 2);
    tween->duration = 1.0f;
    // With autoPlay off, a playing tween can only have been started by the pointer. With autoKill
    // off, the tween stays available for the rewind.
    tween->autoPlay = false;
    tween->autoKill = false;
    pointer->tweens.emplace_back(tween);
    rect->gameObject()->SetActive(true);
    const Engine::Vector3 placed = rect->transform()->position();
    Run(0.2f);
    EXPECT_EQ(rect->transform()->position(), placed) << "no toggle is on";
    EXPECT_EQ(pointer->initialPos, Engine::Vector2(500, 300));

    // B starts at x 200, so this tap lands on it and A stays off.
    Tap({250, 50});
    EXPECT_EQ(pointer->selectedToggle.Get(), toggles[1]);
    EXPECT_TRUE(tween->IsPlaying());
    if (GetParam().adopt) {
        EXPECT_EQ(rect->transform()->parent(), toggles[1]->transform());
    }
    // The preserved offset of (500, 300) is now measured from the new parent. Without preserving,
    // the pointer takes the toggle's own position.
    if (GetParam().preserve) {
        EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(500, 300));
    } else {
        EXPECT_EQ(rect->transform()->position(), toggles[1]->transform()->position());
    }
    // Leaves the 1 s scale tween partly done, so a scale of exactly 1 below proves a rewind and
    // not just a pause. The second tap can switch B off because the group allows it.
    Run(0.3f);
    Tap({250, 50});
    EXPECT_FALSE(tween->IsPlaying()) << "rewound when the selected toggle goes off";
    EXPECT_EQ(rect->transform()->localScale(), Engine::Vector3(1, 1, 1));
}

INSTANTIATE_TEST_SUITE_P(Placements, PointerTest,
                         ::testing::Values(PointerCase{"moves", false, false},
                                           PointerCase{"adopted", true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(FollowersTest, AToggleSpriteSwapperShowsTheStateUntilDestroyed) {
    MakeTabs();
    auto* object = Engine::GameObject::Create("Icon");
    object->SetActive(false);
    auto* swapper = object->AddComponent<UIToggleSpriteSwapper>();
    swapper->toggle = toggles[0];
    swapper->image = object->AddComponent<Engine::UI::Image>();
    swapper->selected = NewSprite();
    swapper->deselected = NewSprite();
    object->SetActive(true);
    // The sprite is set by activation itself, before any step has run.
    EXPECT_EQ(swapper->image->sprite(), swapper->deselected);
    Tap({50, 50});
    EXPECT_EQ(swapper->image->sprite(), swapper->selected);
    Tap({50, 50});
    EXPECT_EQ(swapper->image->sprite(), swapper->deselected);
    // Taken out now, because the swapper's own reference cannot be used after it is destroyed.
    Engine::UI::Image* image = swapper->image.Get();
    const std::shared_ptr<Engine::Sprite> shown = image->sprite();
    Engine::Object::DestroyImmediate(swapper);
    Tap({50, 50});
    // Confirms that the tap did reach the toggle; otherwise an unchanged sprite would prove
    // nothing about the listener.
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_EQ(image->sprite(), shown) << "no longer listening";
}

TEST_F(FollowersTest, AnUnclickableButtonWearsMaterialZero) {
    auto* button = MakeControl<UIAutonomeButton>("Buy", {0, 0});
    // Set directly on the field before activation, so the swapper has to read the state on waking
    // instead of hearing of a change.
    button->m_Interactable = false;
    auto* swapper = button->gameObject()->AddComponent<UIUnclickableMaterialSwapper>();
    auto* graphic = button->gameObject()->GetComponent<Engine::UI::Image>();
    swapper->swapGraphics.emplace_back(graphic);
    swapper->materials = {Engine::Material::Create("Grey", Engine::Shader::Find("UI/Default"))};
    button->gameObject()->SetActive(true);
    // The test does not assign this reference; the swapper finds the button on its own object.
    EXPECT_EQ(swapper->clickable.Get(), button);
    EXPECT_EQ(graphic->material(), swapper->materials[0]);
    button->SetInteractable(true);
    // Null means the graphic is back on its default material.
    EXPECT_EQ(graphic->material(), nullptr);
    button->SetInteractable(false);
    EXPECT_EQ(graphic->material(), swapper->materials[0]);
}

TEST_F(FollowersTest, ASpriteSwapperFollowsItsControlOnlyWithTwoSprites) {
    for (std::size_t count : {1u, 2u, 3u}) {
        auto* button = MakeControl<UIAutonomeButton>("Play", {0, 0});
        auto* swapper = button->gameObject()->AddComponent<UISpriteSwapper>();
        swapper->swapImage = button->gameObject()->GetComponent<Engine::UI::Image>();
        for (std::size_t i = 0; i < count; ++i) {
            swapper->sprites.push_back(NewSprite());
        }
        button->gameObject()->SetActive(true);
        button->SetInteractable(false);
        // Only a pair is used: the first sprite for interactable, the second for not. With one or
        // three sprites the image must show neither end of the list, so it is left alone.
        const bool follows = count == 2;
        EXPECT_EQ(swapper->swapImage->sprite() == swapper->sprites.back(), follows) << count;
        button->SetInteractable(true);
        EXPECT_EQ(swapper->swapImage->sprite() == swapper->sprites[0], follows) << count;
        Engine::Object::DestroyImmediate(button->gameObject());
    }
}

TEST_F(FollowersTest, VibrationsPlayOnTheEventsTheTriggerNames) {
    auto* button = MakeControl<UIAutonomeButton>("Play", {400, 0});
    auto* onButton = button->gameObject()->AddComponent<UIVibration>();
    // The trigger is a bit mask. The cast is needed because the combined number comes from an
    // integer expression.
    onButton->trigger = static_cast<UIVibration::VibrateTrigger>(2 | 16);
    onButton->type = HapticPattern::LightImpact;
    button->gameObject()->SetActive(true);
    MakeTabs();
    // Unlike the button, this toggle is already active when the component is added, so the fields
    // must be set before the first step below.
    auto* onToggle = toggles[1]->gameObject()->AddComponent<UIVibration>();
    onToggle->trigger = static_cast<UIVibration::VibrateTrigger>(4 | 8 | 32);
    onToggle->type = HapticPattern::Selection;
    Engine::Application::Step(0.02f);

    // Three calls on the button and four on the toggle are expected to give five vibrations, two
    // and three, so each control stays silent for one of its calls.
    Tap({450, 50});
    button->SetInteractable(false);
    button->SetInteractable(true);
    Tap({250, 50});
    Tap({250, 50});
    toggles[1]->SetInteractable(false);
    toggles[1]->SetInteractable(true);
    EXPECT_EQ(haptics->played,
              (std::vector<HapticPattern>{HapticPattern::LightImpact, HapticPattern::LightImpact,
                                          HapticPattern::Selection, HapticPattern::Selection,
                                          HapticPattern::Selection}));

    // Emptied before the components go, so anything found later must come from the taps that
    // follow.
    haptics->played.clear();
    Engine::Object::DestroyImmediate(onButton);
    Engine::Object::DestroyImmediate(onToggle);
    Tap({450, 50});
    Tap({250, 50});
    EXPECT_TRUE(haptics->played.empty()) << "unsubscribed when destroyed";
}

} // namespace
} // namespace Vorn::UI
