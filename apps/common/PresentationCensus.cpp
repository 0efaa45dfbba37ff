/*
 * Takes a snapshot of the presentation by searching the live objects and reading the journals of
 * the null audio and render backends. CountPresentation gathers the numbers, and
 * FormatPresentationCensus prints them and then quotes the journal lines behind the play counts.
 * Both decide what a play is through IsPlay and the same two prefix tables, so the quoted lines
 * agree with the totals as long as the journals do not change in between.
 */
#include "apps/common/PresentationCensus.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioLog.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/NullRenderLog.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "hero/HeroVelocitySnapshotEffect.h"
#include "netcode/NetworkIdentity.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayerEventTrigger.h"
#include "presentation/hud/FinalResultUI.h"
#include "presentation/hud/GameUI.h"
#include "presentation/hud/GameplayUI.h"
#include "presentation/hud/MatchRewardResultUI.h"
#include "presentation/hud/ModeIntroUI.h"
#include "presentation/hud/PlayerProgressUI.h"
#include "presentation/hud/TeamIntroUI.h"
#include "presentation/hud/UIInputController.h"
#include "presentation/overlays/PlayerDamagePopUI.h"
#include "presentation/overlays/PlayerReviveIndicator.h"
#include "presentation/overlays/PlayerStatusDetailsUI.h"
#include "presentation/overlays/PlayerStatusUI.h"
#include "presentation/particles/LocalPlayerMeshProperties.h"
#include "presentation/particles/PlayerSkinnedMesh.h"
#include "presentation/particles/PlayerSkinnedMeshColorAnimator.h"
#include "presentation/sound/ObjectSounds.h"
#include "ui/UIElementBase.h"
#include "ui/sound/SoundSource.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Vorn::Apps {
namespace {

// Passing true asks for inactive objects too, so a hidden screen still counts as living in the
// process. UnderNetworked leaves inactive ones out.
template <class T>
int Live() {
    return static_cast<int>(Engine::FindObjectsOfType<T>(true).size());
}

/// Active ones only, under every networked object.
template <class T>
int UnderNetworked() {
    // The sum is taken per identity, so a part below two nested networked objects is counted once
    // for each of them.
    int count = 0;
    for (const Netcode::NetworkIdentity* identity : Engine::FindObjectsOfType<Netcode::NetworkIdentity>()) {
        count += static_cast<int>(identity->gameObject()->GetComponentsInChildren<T>().size());
    }
    return count;
}

using Starts = std::array<std::string_view, 2>;

// A line is a play when it begins with either prefix; a match further along the line does not
// count.
bool IsPlay(const std::string& line, const Starts& starts) {
    return std::any_of(starts.begin(), starts.end(),
                       [&](std::string_view start) { return line.starts_with(start); });
}

// The trailing space is part of each prefix: "play " accepts a line such as "play hit" but not one
// that begins with "playing". The two journals use different second verbs, hence two tables.
constexpr Starts SoundPlays = {"play ", "one-shot "};
constexpr Starts ParticlePlays = {"play ", "emit "};

// Journal entries that are not plays are skipped, so the result can be smaller than the journal's
// size.
int Lines(const std::vector<std::string>& lines, const Starts& starts) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& line) { return IsPlay(line, starts); }));
}

} // namespace

// Each call searches and counts afresh. The list is fixed, so a kind with nothing alive still
// appears, with 0, and two censuses can be compared line by line.
std::vector<std::pair<std::string, int>> CountPresentation() {
    return {
        {"NetworkPlayerEventTrigger", Live<Networking::NetworkPlayerEventTrigger>()},
        {"HeroVelocitySnapshotEffect", Live<Character::HeroVelocitySnapshotEffect>()},
        {"PlayerStatusUI", Live<Gameplay::PlayerStatusUI>()},
        {"PlayerStatusDetailsUI", Live<Gameplay::PlayerStatusDetailsUI>()},
        {"PlayerDamagePopUI", Live<Gameplay::PlayerDamagePopUI>()},
        {"PlayerReviveIndicator", Live<Gameplay::PlayerReviveIndicator>()},
        {"PlayerSkinnedMesh", Live<Gameplay::Other::PlayerSkinnedMesh>()},
        {"PlayerSkinnedMeshColorAnimator", Live<Gameplay::Other::PlayerSkinnedMeshColorAnimator>()},
        {"LocalPlayerMeshProperties", Live<Gameplay::Other::LocalPlayerMeshProperties>()},
        {"PlayerSFX", Live<Gameplay::Sound::PlayerSFX>()},
        {"DynamicObjectSFX", Live<Gameplay::Sound::DynamicObjectSFX>()},
        {"PathFollowerSFX", Live<Gameplay::Sound::PathFollowerSFX>()},
        {"GameUI", Live<Gameplay::Hud::GameUI>()},
        {"ModeIntroUI", Live<Gameplay::Hud::ModeIntroUI>()},
        {"TeamIntroUI", Live<Gameplay::Hud::TeamIntroUI>()},
        {"GameplayUI", Live<Gameplay::Hud::GameplayUI>()},
        {"FinalResultUI", Live<Gameplay::Hud::FinalResultUI>()},
        {"MatchRewardResultUI", Live<Gameplay::Hud::MatchRewardResultUI>()},
        {"PlayerProgressUI", Live<Gameplay::Hud::PlayerProgressUI>()},
        {"UIInputController", Live<Gameplay::Hud::UIInputController>()},
        {"networked renderers", UnderNetworked<Engine::Renderer>()},
        {"networked particle systems", UnderNetworked<Engine::ParticleSystem>()},
        {"networked mesh filters", UnderNetworked<Engine::MeshFilter>()},
        {"networked audio sources", UnderNetworked<Engine::AudioSource>()},
        {"sound plays", Lines(Engine::NullAudioLog::Events(), SoundPlays)},
        {"particle plays", Lines(Engine::NullRenderLog::Events(), ParticlePlays)},
    };
}

std::string FormatPresentationCensus(const std::string& prefix) {
    std::string text;
    for (const auto& [name, count] : CountPresentation()) {
        // With the prefix "census " and no GameUI alive, this adds the line "census GameUI 0".
        text += prefix + name + " " + std::to_string(count) + "\n";
    }
    // What played, so that a count that should be 0 says where to look.
    for (const auto* lines : {&Engine::NullAudioLog::Events(), &Engine::NullRenderLog::Events()}) {
        // The journal is recognised by its address, which works because Events() hands out a
        // reference to one lasting vector. Comparing contents would confuse the two journals
        // whenever both are empty or equal.
        const Starts& starts = lines == &Engine::NullAudioLog::Events() ? SoundPlays : ParticlePlays;
        for (const std::string& line : *lines) {
            if (IsPlay(line, starts)) {
                // The bar sets quoted lines apart from counts: the prefix "census " and the entry
                // "play hit" give "census | play hit".
                text += prefix + "| " + line + "\n";
            }
        }
    }
    return text;
}

} // namespace Vorn::Apps
