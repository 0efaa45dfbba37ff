// Number, counting and timer labels placed by a template file: their formatter and timing settings come
// from the file.
#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "ui/UINumericalTextTweener.h"
#include "ui/UITimerText.h"
#include "ui/UITypes.h"
#include "ui/localization/tests/LocalizationFixture.h"

namespace Vorn::UI::Testing {
namespace {

class NumberLabelFilesTest : public LocalizationTest {
protected:
    // The component types must be registered before the template is loaded, or its number labels
    // could not be built. The resource root points at the test data for this one load and is then
    // set back.
    NumberLabelFilesTest() {
        Start();
        RegisterUITypes();
        Engine::Resources::SetRoot("ui/tests/data/Resources");
        const auto* authored = Engine::Resources::Load<Engine::GameObject>("Prefabs/NumberLabels");
        Engine::Resources::SetRoot("assets/Resources");
        EXPECT_NE(authored, nullptr);
        // A failed expectation does not leave the constructor, so the null check is still needed
        // before copying.
        if (authored != nullptr) {
            labels = Engine::Instantiate(authored);
        }
    }

    template <class T>
    T* Label(const char* name) const {
        // A missing template, child or component all end in null, which is why each test asserts
        // the result before using it.
        Engine::Transform* child = labels != nullptr ? labels->transform()->Find(name) : nullptr;
        return child != nullptr ? child->gameObject()->GetComponent<T>() : nullptr;
    }

    static std::string Shown(const UINumericalText& number) { return number.Text()->GetTextValue(); }

    Engine::GameObject* labels = nullptr;
};

TEST_F(NumberLabelFilesTest, TheFileSetsFormatDecimalsAndClamp) {
    auto* score = Label<UINumericalText>("Score");
    ASSERT_NE(score, nullptr);
    ASSERT_NE(score->Text(), nullptr) << "the label reference is read";
    score->SetValue(1234.5f);
    EXPECT_EQ(Shown(*score), "1,234.50");
    score->SetValue(-3.0f);
    EXPECT_EQ(Shown(*score), "0") << "clamped to the minimum";
}

TEST_F(NumberLabelFilesTest, ACountingLabelWaitsItsDelayAndEndsAfterItsDuration) {
    auto* coins = Label<UINumericalTextTweener>("Coins");
    ASSERT_NE(coins, nullptr);
    coins->Tween(0.0f, 40.0f, {});
    // The checks fall at 0.2, 0.55 and 0.75 s in total, so delay and duration together must end
    // between the last two.
    Engine::Application::StepFor(0.2f, 0.05f);
    EXPECT_EQ(Shown(*coins), "+0") << "within the delay";
    Engine::Application::StepFor(0.35f, 0.05f);
    EXPECT_NE(Shown(*coins), "+40") << "still counting";
    Engine::Application::StepFor(0.2f, 0.05f);
    EXPECT_EQ(Shown(*coins), "+40");
}

TEST_F(NumberLabelFilesTest, ATimerBegunWithoutSettingsUsesTheFilesKeeperAndScale) {
    auto* round = Label<UITimerText>("RoundTime");
    ASSERT_NE(round, nullptr);
    // Only the length is passed. Ten seconds at scale 2 give 20 s passed, "0:20"; a countdown from
    // 60 at that scale would show "0:40" instead.
    round->Begin(60.0f);
    Engine::Application::StepFor(10.0f, 0.1f);
    EXPECT_EQ(Shown(*round), "0:20") << "a stopwatch at twice the game time";
}

} // namespace
} // namespace Vorn::UI::Testing
