// A brawl hit from the host's side, window-less: the other player's punch on the host player's hero, both
// heroes with the overlays and sounds their templates carry. The host hears the hit at the victim, sees
// the number pop on its own hero only, its bar drop with the trailing fill behind, and its phone vibrates;
// its own punch on the other hero leaves the host's phone still.

#include "engine/audio/NullAudioLog.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/storage/Haptics.h"
#include "hero/StatusHandler.h"
#include "netplay/NetworkPlayerEventTrigger.h"
#include "presentation/overlays/PlayerDamagePopUI.h"
#include "presentation/overlays/PlayerStatusUI.h"
#include "presentation/sound/ObjectSounds.h"
#include "presentation/sound/tests/SfxManagerWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Testing {
namespace {

class EndToEndHit : public SfxManagerWorld {
protected:
    void SetUp() override {
        SfxManagerWorld::SetUp();
        Game::Haptics::Install(haptics);
    }
    void TearDown() override {
        SfxManagerWorld::TearDown();
        Game::Haptics::Install(nullptr);
    }

    /// The overlay the hero's template carries.
    static PlayerStatusUI* TemplateOverlay(PlayerData* record) {
        auto* events = HeroOf(record)->GetComponentInChildren<Networking::NetworkPlayerEventTrigger>(true);
        return events != nullptr ? events->GetComponentInChildren<PlayerStatusUI>(true) : nullptr;
    }
    static std::vector<std::string> Popped(PlayerStatusUI* overlay) {
        std::vector<std::string> shown;
        auto* pops = overlay->GetComponent<PlayerDamagePopUI>();
        for (const auto* pool : {&pops->popPool, &pops->bigPopPool}) {
            for (const auto& pop : pool->tweens) {
                if (pop.trans->gameObject()->activeSelf()) {
                    shown.push_back(pop.text->text());
                }
            }
        }
        return shown;
    }
    static float Fill(const Engine::Ref<Engine::UI::Image>& fill) {
        return fill->rectTransform()->anchorMax().x;
    }

    std::shared_ptr<Game::HeadlessHaptics> haptics = std::make_shared<Game::HeadlessHaptics>();
};

TEST_F(EndToEndHit, AnotherPlayersPunchOnTheHostsHeroSoundsPopsDropsTheBarAndVibratesTheHostsPhone) {
    StartWithSounds();
    HostPlaysLocal();
    ASSERT_FALSE(HasFatalFailure());
    // The test hero is not in the catalog, which would give it its hit points; a rise brings the
    // overlays' bars to them.
    for (PlayerData* record : {local, other}) {
        record->SetHitpoints(100);
        HeroOf(record)->Status()->maxHealth = 100;
        HeroOf(record)->Status()->SetHealth(90.0f);
    }
    Step();
    for (PlayerData* record : {local, other}) {
        HeroOf(record)->Status()->SetHealth(100.0f);
    }
    CameraAt(*HeroOf(local), 3.0f);
    StepFor(0.5f);
    PlayerStatusUI* victimOverlay = TemplateOverlay(local);
    PlayerStatusUI* dealerOverlay = TemplateOverlay(other);
    ASSERT_NE(victimOverlay, nullptr);
    ASSERT_NE(dealerOverlay, nullptr);
    ASSERT_EQ(victimOverlay->Character(), local->Character()) << "bound to its own hero";
    ASSERT_EQ(dealerOverlay->Character(), other->Character());
    EXPECT_NE(HeroOf(local)->GetComponentInChildren<Sound::PlayerSFX>(true), nullptr);
    ASSERT_FLOAT_EQ(Fill(victimOverlay->healthFillDelayed), 1.0f);
    Engine::NullAudioLog::Clear();
    haptics->played.clear();

    HeroOf(local)->Status()->AddDamage(Character::DamageInfo(HeroOf(other), Character::DamageType::RightPunch,
                                                             Character::DamageFlags::None, 12.0f));
    for (int i = 0; i < 3; ++i) {
        Step();
    }
    const float health = local->Character()->Health();
    ASSERT_LT(health, 100.0f);
    EXPECT_EQ(Plays("Hit") + Plays("HeavyHit"), 1) << "the hit sound";
    const std::vector<Engine::AudioSource*> hitting = Playing("Hit");
    ASSERT_EQ(hitting.size(), 1u);
    EXPECT_LT((hitting[0]->transform()->position() - *HeroOf(local)->BreastPosition()).Magnitude(), 1.0f)
        << "at the victim";
    const std::string dealt = std::to_string(static_cast<int>(Engine::Mathf::RoundHalfEven(100.0f - health)));
    EXPECT_EQ(Popped(victimOverlay), std::vector<std::string>{"-" + dealt}) << "the victim sees what it took";
    EXPECT_TRUE(Popped(dealerOverlay).empty());
    EXPECT_NEAR(Fill(victimOverlay->healthFillMain), health / 100.0f, 1e-4f) << "the bar drops at once";
    EXPECT_FLOAT_EQ(Fill(victimOverlay->healthFillDelayed), 1.0f) << "the trailing fill waits";
    EXPECT_EQ(haptics->played, std::vector<Game::HapticPattern>{Game::HapticPattern::MediumImpact});
    StepFor(1.0f);
    EXPECT_LT(Fill(victimOverlay->healthFillDelayed), 1.0f) << "then slides";

    haptics->played.clear();
    HeroOf(other)->Status()->AddDamage(Character::DamageInfo(HeroOf(local), Character::DamageType::RightPunch,
                                                             Character::DamageFlags::None, 12.0f));
    for (int i = 0; i < 3; ++i) {
        Step();
    }
    EXPECT_TRUE(haptics->played.empty()) << "the dealer's phone stays still";
    EXPECT_FALSE(Popped(dealerOverlay).empty()) << "the host dealt it and sees it";
}

} // namespace
} // namespace Vorn::Gameplay::Testing
