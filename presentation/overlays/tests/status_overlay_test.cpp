/*
 * Drives the status overlays of two heroes in a running match and reads back their fills, texts,
 * tweens and sprites. Health and energy are set on the hero's Status, and a Step gives the overlay
 * a frame to take them in before it is read. The match brings localOverlay and otherOverlay; where
 * the start-up of an overlay is itself under test, as on a dedicated server or for the name rule,
 * a fresh one is hung once the conditions are set.
 */
#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "netplay/NetworkCharacter.h"
#include "presentation/overlays/tests/OverlayMatchWorld.h"
#include "presentation/team/TeamGraphicsManager.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Testing {
namespace {

using Name = PlayerStatusUI::ShowPlayerName;

class StatusOverlayTest : public OverlayMatchWorld {
protected:
    // The bar is sized by its right anchor, so an x of 0.6 is a bar filled to 60 percent.
    static float MainFill(PlayerStatusUI* overlay) {
        return overlay->healthFillMain->rectTransform()->anchorMax().x;
    }
    static float TrailingFill(PlayerStatusUI* overlay) {
        return overlay->healthFillDelayed->rectTransform()->anchorMax().x;
    }
    // One playing tween is enough, and an overlay that has made no low-health tweens counts as not
    // pulsing.
    static bool Pulsing(PlayerStatusUI* overlay) {
        bool any = false;
        for (const Engine::Tween& pulse : overlay->lowHealthTweens) {
            any = any || pulse.IsPlaying();
        }
        return any;
    }
    // The Step belongs to the change: callers read the overlay right after this returns.
    void SetHealth(PlayerData* record, float health) {
        HeroOf(record)->Status()->SetHealth(health);
        Step();
    }
};

TEST_F(StatusOverlayTest, AHitFlashesAndDropsTheMainFillAtOnceAndTheTrailingFillSlidesAfterItsDelay) {
    StartMatch();
    ASSERT_FLOAT_EQ(TrailingFill(otherOverlay), 1.0f) << "caught up with the full bar";
    Hit(local, other, 40.0f);
    Networking::NetworkCharacter* character = other->Character();
    // Taken from the character rather than worked out from the 40 of the hit, so the test holds
    // whatever damage really lands. The assertion after it rules out a hit that did nothing.
    const float shown = character->Health() / static_cast<float>(character->Hitpoints());
    ASSERT_LT(shown, 1.0f);
    EXPECT_TRUE(otherOverlay->healthForegroundTween.IsPlaying()) << "the flash";
    EXPECT_NEAR(MainFill(otherOverlay), shown, 1e-4f);
    // The label rounds halves to the even number: 62.5 shows as 62 and 63.5 as 64.
    EXPECT_EQ(otherOverlay->hitpointsText->text(),
              std::to_string(static_cast<int>(Engine::Mathf::RoundHalfEven(character->Health()))));
    // The overlay's own timestamp is used so that the loop and the overlay measure the delay from
    // the same moment. The loop ends on the first frame past the delay, and that frame has already
    // moved the trailing fill by one step.
    const float hitAt = otherOverlay->lastDamageTimestamp;
    while (Engine::Time::time() - hitAt <= PlayerStatusUI::TrailingDelay) {
        EXPECT_FLOAT_EQ(TrailingFill(otherOverlay), 1.0f)
            << "still waiting at " << Engine::Time::time() - hitAt;
        Step();
    }
    float last = TrailingFill(otherOverlay);
    EXPECT_NEAR(last, 1.0f - PlayerStatusUI::TrailingStep, 1e-5f);
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        EXPECT_NEAR(last - TrailingFill(otherOverlay), PlayerStatusUI::TrailingStep, 1e-5f);
        last = TrailingFill(otherOverlay);
    }
    // The last step may be shorter than the others, since the fill has to stop on the main fill
    // and not pass it. Should the 200 frames run out, the comparison below fails.
    StepUntil([&] { return TrailingFill(otherOverlay) <= MainFill(otherOverlay); }, 200);
    EXPECT_FLOAT_EQ(TrailingFill(otherOverlay), MainFill(otherOverlay)) << "lands exactly";
}

TEST_F(StatusOverlayTest, ADedicatedServerHasNoOverlayAndSaysNothing) {
    StartMatch();
    // Set after the match has started, so that only the overlay hung next starts up as on a
    // server.
    Engine::Application::SetCommandLine({"-batchmode"});
    Engine::Testing::LogCapture log;
    // The overlay is expected to remove itself, and a Ref can tell that where a raw pointer
    // cannot.
    const Engine::Ref<PlayerStatusUI> overlay(HangOverlay(other));
    Step();
    EXPECT_FALSE(overlay);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
    // The command line is shared by the whole process and must not reach later tests. The checks
    // above are EXPECTs, so this line runs even when one of them fails.
    Engine::Application::SetCommandLine({});
}

TEST_F(StatusOverlayTest, NoHitPointsLeftStillShowOne) {
    StartMatch();
    SetHealth(other, 0.0f);
    // Only the text is held at 1 or more; the slider goes down to the true 0.
    EXPECT_EQ(otherOverlay->hitpointsText->text(), "1");
    EXPECT_FLOAT_EQ(otherOverlay->healthSlider->value(), 0.0f);
}

TEST_F(StatusOverlayTest, OnlyTheLocalHumansOwnOverlayPulsesBelowAQuarterAndAKnockOutStopsAndHidesIt) {
    StartMatch();
    const struct {
        float health;
        // The limit is strict: 24 of 100 pulses and 25 does not. The last row leaves the pulse
        // running so that the knock-out has something to stop.
        bool pulsing;
    } rows[] = {{24.0f, true}, {25.0f, false}, {10.0f, true}, {100.0f, false}, {24.0f, true}};
    // With 100 hit points the health values in the rows are percentages as well.
    ASSERT_EQ(local->Character()->Hitpoints(), 100);
    for (const auto& row : rows) {
        SetHealth(local, row.health);
        SetHealth(other, row.health);
        EXPECT_EQ(Pulsing(localOverlay), row.pulsing) << row.health;
        EXPECT_FALSE(Pulsing(otherOverlay)) << "another player's overlay at " << row.health;
    }
    HeroOf(local)->Status()->KnockOut(Character::DamageInfo(HeroOf(other), Character::DamageType::RightPunch,
                                                            Character::DamageFlags::None, 1.0f));
    Step();
    ASSERT_EQ(local->Character()->GetHealthState(), Character::HealthState::Unconscious);
    EXPECT_FALSE(Pulsing(localOverlay));
    EXPECT_FLOAT_EQ(localOverlay->healthyCanvasGroup->alpha(), 0.0f) << "the conscious group hides";
    EXPECT_FLOAT_EQ(otherOverlay->healthyCanvasGroup->alpha(), 1.0f);
}

TEST_F(StatusOverlayTest, EnergyDuringTheHighlightShowsLaterAndAPostponedChangeNeverOverwritesANewerOne) {
    bool highlight = false;
    StartMatch();
    Character::SuperCoolEffect::isPlaying = [&] { return highlight; };
    Networking::NetworkCharacter* character = other->Character();
    const float before = otherOverlay->energySlider->value();
    highlight = true;
    // Put off because the highlight is playing. This 30 is the older change that must not turn up
    // later over the 50.
    HeroOf(other)->Status()->SetEnergy(30.0f);
    Step();
    EXPECT_FLOAT_EQ(otherOverlay->energySlider->value(), before) << "put off while the highlight plays";
    highlight = false;
    const float postponedAt = Engine::Time::time();
    HeroOf(other)->Status()->SetEnergy(50.0f);
    Step();
    ASSERT_FLOAT_EQ(character->Energy(), 50.0f);
    EXPECT_FLOAT_EQ(otherOverlay->energySlider->value(), 50.0f)
        << "a change after the highlight shows at once";
    // Runs 0.2 s past the moment the postponed 30 would have been due, checking each frame on the
    // way.
    while (Engine::Time::time() - postponedAt < PlayerStatusUI::EnergyPostponement + 0.2f) {
        Step();
        EXPECT_FLOAT_EQ(otherOverlay->energySlider->value(), 50.0f) << "the older change is dropped";
    }

    // Now nothing newer follows, so the postponed 70 must arrive, and only after the full delay
    // although the highlight ends at once.
    highlight = true;
    HeroOf(other)->Status()->SetEnergy(70.0f);
    Step();
    const float putOffAt = Engine::Time::time();
    highlight = false;
    StepUntil([&] { return otherOverlay->energySlider->value() == 70.0f; }, 100);
    EXPECT_NEAR(Engine::Time::time() - putOffAt, PlayerStatusUI::EnergyPostponement, 0.06f);
}

TEST_F(StatusOverlayTest, TheNameRuleKeepsANameOnlyWhereItsSettingSaysAndShowsItAsWritten) {
    const struct {
        const char* name;
        Name rule;
        const char* localTicket;
        const char* otherTicket;
        bool localKeeps;
        bool otherKeeps;
    } rows[] = {
        {"always", Name::Always, "", "", true, true},
        {"not local", Name::NotLocal, "", "", false, true},
        {"group member without a ticket", Name::GroupMember, "", "", false, false},
        {"group member of another ticket", Name::GroupMember, "t1", "t2", false, false},
        {"group member of the same ticket", Name::GroupMember, "t1", "t1", false, true},
        {"teammate of another team", Name::Teammate, "", "", false, false},
        {"never", Name::Never, "", "", false, false},
    };
    StartMatch();
    for (PlayerData* record : {local, other}) {
        // The name carries a size tag in front of the player's id, set before any overlay of this
        // test is hung.
        record->Data.Set("player_name", "<size=400>" + record->PlayerID());
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The tickets are written before the overlays are hung and the rule before their first
        // Step, so both are in place when an overlay decides whether to keep its name.
        local->SetTicketID(std::string(row.localTicket));
        other->SetTicketID(std::string(row.otherTicket));
        PlayerStatusUI* overlays[2] = {HangOverlay(local), HangOverlay(other)};
        for (PlayerStatusUI* overlay : overlays) {
            overlay->showNameWhen = row.rule;
        }
        Step();
        Step();
        EXPECT_EQ(static_cast<bool>(overlays[0]->playerName), row.localKeeps);
        // Fatal, because the text is read through the pointer just below.
        ASSERT_EQ(static_cast<bool>(overlays[1]->playerName), row.otherKeeps);
        if (row.otherKeeps) {
            const std::string shown = overlays[1]->playerName->text();
            // Parses the shown text as rich text and keeps the visible characters. Had the tag
            // been taken as markup, only b would be left.
            EXPECT_EQ(Engine::UI::RichText::PlainText(
                          Engine::UI::RichText::Parse(shown, 20, Engine::Color::white, false)),
                      "<size=400>b")
                << "markup in a name cannot reshape the overlay";
        }
    }
}

TEST_F(StatusOverlayTest, TheLocalOverlayKeepsItsOwnSpritesAndOthersTakeTheirTeamsFromThePreset) {
    StartMatch();
    EXPECT_EQ(localOverlay->healthFillMain->sprite()->name(), localOverlay->localFillSprite);
    EXPECT_EQ(localOverlay->levelBg->sprite()->name(), localOverlay->localLvlBg);
    const TeamSprites* sprites = TeamGraphicsManager::Sprites();
    ASSERT_NE(sprites, nullptr);
    const std::string fill =
        sprites->Get("player_status_ui_hp_fill", 2, Character::TeamGraphics::ReferenceType::Localized);
    EXPECT_FALSE(fill.empty());
    // Were the two sprites the same, the next check would pass even if the overlay had kept its
    // local sprite.
    EXPECT_NE(fill, localOverlay->localFillSprite);
    EXPECT_EQ(otherOverlay->healthFillMain->sprite()->name(), fill);
    EXPECT_EQ(otherOverlay->levelBg->sprite()->name(),
              sprites->Get("player_status_ui_lvl_bg", 2, Character::TeamGraphics::ReferenceType::Localized));
}

} // namespace
} // namespace Vorn::Gameplay::Testing
