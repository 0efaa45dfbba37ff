/*
 * Runs a fixed pool of afterimages for one hero. A team notification builds the pool through Init
 * and tints it; until then each Play is refused. Both Play overloads pose the source at index 0
 * and hand over to Show, which copies that pose into another pool member and starts its fade. The
 * members at index 1 and up move between Idle and Playing, and the completion callback brings them
 * back. Everything is held through references that can expire, so each step checks for members
 * that are gone.
 */
#include "hero/HeroSnapshotPlayer.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "hero/CachedSnapshot.h"
#include "hero/Hero.h"
#include "hero/HeroBonesSnapshot.h"
#include "hero/HeroRenderBones.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayerEventTrigger.h"
#include "ui/TweenSequences.h"

#include <algorithm>

namespace Vorn::Character {

namespace {
// Step colours this light or lighter on every channel are highlights and keep their colour.
constexpr float HighlightThreshold = 0.9f;

// All three channels must lie below the threshold for a colour to be replaced. One bright channel
// is enough to keep it: (0.95, 0.2, 0.2) stays as it is, just like white.
bool IsTinted(const Engine::Color& c) {
    return c.r < HighlightThreshold && c.g < HighlightThreshold && c.b < HighlightThreshold;
}
} // namespace

// The pool, its lists, the found hero and the inited flag are not taken over, so two players never
// share snapshots and the target still builds its own pool in Init.
HeroSnapshotPlayer& HeroSnapshotPlayer::operator=(const HeroSnapshotPlayer& other) {
    Behaviour::operator=(other);
    snapshotSfx = other.snapshotSfx;
    disabled = other.disabled;
    maxSnapshots = other.maxSnapshots;
    snapshotColor = other.snapshotColor;
    return *this;
}

const Engine::FieldTable& HeroSnapshotPlayer::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("snapshotSfx", &HeroSnapshotPlayer::snapshotSfx)
                                  .Field("disabled", &HeroSnapshotPlayer::disabled)
                                  .Field("maxSnapshots", &HeroSnapshotPlayer::maxSnapshots)
                                  .Field("snapshotColor", &HeroSnapshotPlayer::snapshotColor);
    return table;
}

std::string HeroSnapshotPlayer::TemplatePath(const std::string& heroId) {
    return "Prefabs/Characters/SnapshotEffect/" + heroId + "_snapshot";
}

Hero* HeroSnapshotPlayer::GetHero() {
    if (!m_hero) {
        m_hero = GetComponentInParent<Hero>(true);
    }
    return m_hero.Get();
}

void HeroSnapshotPlayer::Awake() {
    // Leaves before registering, so a batch mode process never builds a pool through team
    // notifications.
    if (Engine::Application::isBatchMode()) {
        Engine::Object::Destroy(this);
        return;
    }
    trigger = GetComponentInParent<Networking::NetworkPlayerEventTrigger>(true);
    if (Networking::NetworkPlayerEventTrigger* events = trigger.Get()) {
        events->TeamChangeListeners.insert(this);
    }
}

void HeroSnapshotPlayer::OnDestroy() {
    if (Networking::NetworkPlayerEventTrigger* events = trigger.Get()) {
        // The trigger stores a plain pointer to this listener, so it has to be taken out before
        // the component goes.
        events->TeamChangeListeners.erase(this);
    }
    DestroyPool();
}

void HeroSnapshotPlayer::DestroyPool() {
    for (const auto& snapshot : snapshots) {
        if (HeroBonesSnapshot* alive = snapshot.Get()) {
            // A fade ending before the deferred destroy must not reach this player any more.
            alive->OnCompleted.Clear();
            Engine::Object::Destroy(alive->gameObject());
        }
    }
    snapshots.clear();
    Playing.clear();
    Idle.clear();
}

void HeroSnapshotPlayer::Init() {
    // The flag is set only at the very end, so a missing hero or template is logged and the next
    // team notification tries again.
    if (inited_) {
        return;
    }
    DestroyPool();
    Hero* hero = GetHero();
    if (hero == nullptr) {
        Engine::Debug::LogError("Snapshot player has no hero");
        return;
    }
    const std::string path = TemplatePath(hero->HeroId());
    Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(path);
    if (original == nullptr || original->GetComponent<HeroBonesSnapshot>() == nullptr) {
        Engine::Debug::LogError("Snapshot template not found: " + path);
        return;
    }
    // Acts on the loaded template itself, before copying, so that the copies start out switched
    // off.
    original->SetActive(false);
    // One more than the limit, for the source: 5 gives six objects, while 0 or a negative value
    // gives the source alone, and then Show finds nothing to play.
    const int copies = std::max(maxSnapshots, 0) + 1;
    for (int i = 0; i < copies; ++i) {
        Engine::GameObject* copy = Engine::Instantiate(original, transform());
        copy->SetName("snapshot_" + std::to_string(i));
        copy->transform()->SetLocalPositionAndRotation(Engine::Vector3::zero, Engine::Quaternion::identity);
        auto* snapshot = copy->GetComponent<HeroBonesSnapshot>();
        // The callback captures this player, which is why DestroyPool clears it before the
        // deferred destroy.
        snapshot->OnCompleted.Add([this](HeroBonesSnapshot* done) { OnSnapshotCompleted(done); });
        snapshots.emplace_back(snapshot);
        // Index 0 is set up as the posable source and stays out of Idle, so Show never picks it as
        // the copy to fade.
        snapshot->Init(i != 0);
        if (i != 0) {
            Idle.emplace_back(snapshot);
        }
    }
    inited_ = true;
}

Engine::Color HeroSnapshotPlayer::GetSnapshotColor() {
    Hero* hero = GetHero();
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    // Without a hero or character the colour of team 0 is used.
    return snapshotColor.Get(character != nullptr ? character->TeamID() : 0);
}

void HeroSnapshotPlayer::OnTeamChanged(std::uint8_t) {
    // Builds the pool on the first notification and returns at once on later ones, which then only
    // tint. The team is read through the hero's character, not from the argument.
    Init();
    if (!inited_) {
        return;
    }
    const Engine::Color color = GetSnapshotColor();
    for (const auto& snapshot : snapshots) {
        if (HeroBonesSnapshot* alive = snapshot.Get()) {
            Tint(*alive, color);
        }
    }
}

void HeroSnapshotPlayer::Tint(HeroBonesSnapshot& snapshot, const Engine::Color& color) {
    for (UI::ColorTweenSequence* fade :
         snapshot.gameObject()->GetComponentsInChildren<UI::ColorTweenSequence>(true)) {
        // Sequences that drive a named material property are passed over; the first one without a
        // name is tinted and ends the search.
        if (!fade->materialProperty.empty()) {
            continue;
        }
        for (UI::TweenColor& step : fade->parameters) {
            // Both ends of a step are judged separately, and each keeps its own alpha so that the
            // fade itself does not change.
            for (Engine::Color* end : {&step.from, &step.to}) {
                if (IsTinted(*end)) {
                    *end = Engine::Color(color.r, color.g, color.b, end->a);
                }
            }
        }
        // Comes after all steps are rewritten, so the sequence is created from the new colours.
        fade->Create();
        return;
    }
}

bool HeroSnapshotPlayer::MayPlay(bool force) const {
    // Force overrides the disabled flag only; a pool that has not been built still refuses the
    // play.
    if (disabled && !force) {
        return false;
    }
    if (!inited_) {
        Engine::Debug::LogError("Snapshot player is not inited yet");
        return false;
    }
    return true;
}

HeroBonesSnapshot* HeroSnapshotPlayer::Play(bool force) {
    if (!MayPlay(force)) {
        return nullptr;
    }
    Hero* hero = GetHero();
    // An incomplete skeleton ends the play before the source is touched, so no half-posed
    // afterimage appears.
    const auto bones = hero != nullptr ? bones_.Get(*hero) : std::nullopt;
    HeroBonesSnapshot* source = snapshots.empty() ? nullptr : snapshots.front().Get();
    if (!bones || source == nullptr) {
        return nullptr;
    }
    source->Apply(*bones);
    return Show();
}

HeroBonesSnapshot* HeroSnapshotPlayer::Play(const CachedSnapshot& cached, bool force) {
    if (!MayPlay(force)) {
        return nullptr;
    }
    HeroBonesSnapshot* source = snapshots.empty() ? nullptr : snapshots.front().Get();
    if (source == nullptr) {
        return nullptr;
    }
    // The recorded pose needs no live skeleton, so this works even when the hero's bones cannot be
    // found.
    source->Apply(cached);
    return Show();
}

HeroBonesSnapshot* HeroSnapshotPlayer::Show() {
    // Expired references go first, so that whatever is taken from the front of either list below
    // is alive.
    std::erase_if(Idle, [](const Engine::Ref<HeroBonesSnapshot>& s) { return !s; });
    std::erase_if(Playing, [](const Engine::Ref<HeroBonesSnapshot>& s) { return !s; });
    Engine::Ref<HeroBonesSnapshot> copy;
    if (!Idle.empty()) {
        copy = Idle.front();
        Idle.erase(Idle.begin());
    } else if (!Playing.empty()) {
        // With all copies busy the oldest fade is cut short: with five copies, a sixth play during
        // their fades reuses the first one started.
        copy = Playing.front();
        Playing.erase(Playing.begin());
    } else {
        return nullptr;
    }
    // Appending keeps Playing in start order, which the reuse of the front entry relies on.
    Playing.push_back(copy);
    // Both callers have checked that the source exists. The pose is baked before the restart, so
    // the fade begins in the new pose.
    copy->Apply(*snapshots.front());
    copy->Restart();

    Hero* hero = GetHero();
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    // Only the player who controls this hero hears the sound. Without a breast position it is
    // skipped, but the afterimage still shows.
    if (character != nullptr && character->IsControlledLocally() && !snapshotSfx.IsEmpty()) {
        if (const auto breast = hero->BreastPosition()) {
            snapshotSfx.PlayRandom(*breast);
        }
    }
    return copy.Get();
}

void HeroSnapshotPlayer::OnSnapshotCompleted(HeroBonesSnapshot* snapshot) {
    const auto found =
        std::find_if(Playing.begin(), Playing.end(),
                     [snapshot](const Engine::Ref<HeroBonesSnapshot>& s) { return s.Get() == snapshot; });
    // A snapshot that is not in Playing is ignored, so a repeated completion cannot put the same
    // copy into Idle twice.
    if (found == Playing.end()) {
        return;
    }
    Playing.erase(found);
    Idle.emplace_back(snapshot);
}

} // namespace Vorn::Character
