/*
 * Turns a short history of render poses into afterimages. Start fills a ring with blank poses and
 * hooks the camera pre-render event, which calls Check at a limited rate. Check decides whether
 * the hero may leave images now, records the current pose, then walks the ring from newest to
 * oldest and hands suitable poses to the HeroSnapshotPlayer. A zero timestamp marks a pose as
 * blank or already shown, and the place and time of the last image are kept between checks to
 * space the images out. Damage events only store a time that Check reads later.
 */
#include "hero/HeroVelocitySnapshotEffect.h"

#include "engine/core/Application.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "hero/Hero.h"
#include "hero/HeroRenderBones.h"
#include "hero/HeroSnapshotPlayer.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vorn::Character {

namespace {
// A remote hero trails afterimages this long after the local player hit it...
constexpr float LocalHitWindow = 5.0f;
// ...or this long after it was knocked out.
constexpr float KnockOutWindow = 7.0f;
// A faster recording than this would only fill the ring with near-identical poses.
constexpr float MinRecordInterval = 0.02f;
// The last afterimage's place keeps counting for this many recording windows.
constexpr float LastShotMemory = 3.0f;

// Falls back to the first camera in the list when none is marked as main; the result is null if
// there is no camera at all.
Engine::Transform* FindCameraTransform() {
    Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) {
        const auto cameras = Engine::Camera::allCameras();
        camera = cameras.empty() ? nullptr : cameras.front();
    }
    return camera != nullptr ? camera->transform() : nullptr;
}
} // namespace

HeroVelocitySnapshotEffect& HeroVelocitySnapshotEffect::operator=(const HeroVelocitySnapshotEffect& other) {
    Behaviour::operator=(other);
    updateInterval = other.updateInterval;
    minSnapshotDistance = other.minSnapshotDistance;
    maxTimeBetweenShots = other.maxTimeBetweenShots;
    knockedOutMaxTimeBetweenShots = other.knockedOutMaxTimeBetweenShots;
    return *this;
}

// The table is built on the first call and shared by all instances. The strings are the names
// under which the settings are known outside the code, so renaming a member does not require
// changing them.
const Engine::FieldTable& HeroVelocitySnapshotEffect::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("updateInterval", &HeroVelocitySnapshotEffect::updateInterval)
            .Field("minSnapshotDistance", &HeroVelocitySnapshotEffect::minSnapshotDistance)
            .Field("maxTimeBetweenShots", &HeroVelocitySnapshotEffect::maxTimeBetweenShots)
            .Field("knockedOutMaxTimeBetweenShots",
                   &HeroVelocitySnapshotEffect::knockedOutMaxTimeBetweenShots);
    return table;
}

// Enough entries to cover maxTimeBetweenShots, rounded up. The defaults give 0.375 / 0.05 = 7.5,
// so 8; an interval of 0 is raised to 0.02 and gives 18.75, so 19. The lower bound of 1 keeps the
// ring from being empty, which Front() relies on.
int HeroVelocitySnapshotEffect::BufferCapacity() const {
    const float step = std::max(updateInterval, MinRecordInterval);
    return std::max(1, static_cast<int>(std::ceil(maxTimeBetweenShots / step)));
}

void HeroVelocitySnapshotEffect::Awake() {
    if (Engine::Application::isBatchMode()) {
        Engine::Object::Destroy(this);
        return;
    }
    player = GetComponent<HeroSnapshotPlayer>();
    cameraTransform = FindCameraTransform();
    IMatchForHero::Get().Subscribe(*this, MatchEvents::PlayerTookDamage);
}

// The ring starts full of blank poses, so Front() has an entry to copy here and in Check.
void HeroVelocitySnapshotEffect::Start() {
    const int capacity = BufferCapacity();
    const std::vector<CachedSnapshot> empty(static_cast<std::size_t>(capacity));
    cachedSnapshots =
        Networking::CircularBuffer<CachedSnapshot>(capacity, std::span<const CachedSnapshot>(empty));
    CachedSnapshot oldest = cachedSnapshots->Front();
    if (Record(oldest)) {
        cachedSnapshots->PushBack(oldest);
    }
    Engine::Camera::onPreRender().Add(
        Engine::Action<Engine::Camera*>::Bind<&HeroVelocitySnapshotEffect::OnCameraPreRender>(this));
    // OnDestroy can run without Start having run, for example after Awake destroyed the component,
    // so the flag records whether there is a handler to remove.
    subscribed_ = true;
}

void HeroVelocitySnapshotEffect::OnDestroy() {
    IMatchForHero::Get().Unsubscribe(*this);
    if (subscribed_) {
        Engine::Camera::onPreRender().Remove(
            Engine::Action<Engine::Camera*>::Bind<&HeroVelocitySnapshotEffect::OnCameraPreRender>(this));
        subscribed_ = false;
    }
}

// The lookup is repeated on each call until a hero is found, then the stored reference is used.
Hero* HeroVelocitySnapshotEffect::OwnHero() {
    if (!hero_) {
        hero_ = GetComponentInParent<Hero>(true);
    }
    return hero_.Get();
}

bool HeroVelocitySnapshotEffect::Record(CachedSnapshot& entry) {
    Hero* hero = OwnHero();
    const auto bones = hero != nullptr ? bones_.Get(*hero) : std::nullopt;
    if (!bones) {
        return false;
    }
    entry.CopyFrom(*bones);
    return true;
}

void HeroVelocitySnapshotEffect::OnCameraPreRender(Engine::Camera*) {
    const float now = Engine::Time::time();
    // Time is the same for all cameras of a frame, so the first one claims the check. The
    // comparison includes equality, so this holds even with an interval of 0.
    if (now <= nextUpdateTime) {
        return;
    }
    nextUpdateTime = now + updateInterval;
    Check();
}

void HeroVelocitySnapshotEffect::OnPlayerTookDamage(Networking::IPlayerData* aggressor,
                                                    Networking::IPlayerData* victim, std::uint16_t,
                                                    std::uint8_t, std::uint8_t) {
    Networking::NetworkCharacter* attacker = Networking::NetworkCharacter::OfRecord(aggressor);
    if (attacker == nullptr || !attacker->IsControlledLocally()) {
        return;
    }
    Hero* hero = OwnHero();
    Networking::NetworkCharacter* own = hero != nullptr ? hero->Character() : nullptr;
    // The own character is tested for null first; otherwise a victim without a character would
    // match a hero without one.
    if (own != nullptr && Networking::NetworkCharacter::OfRecord(victim) == own) {
        damageReceivedFromLocalPlayerTime = Engine::Time::time();
    }
}

void HeroVelocitySnapshotEffect::Check() {
    HeroSnapshotPlayer* shots = player.Get();
    Hero* hero = OwnHero();
    if (shots == nullptr || !shots->Inited() || hero == nullptr || !cachedSnapshots) {
        return;
    }
    const float now = Engine::Time::time();
    Networking::NetworkCharacter* character = hero->Character();
    const bool unconscious = character != nullptr && character->GetHealthState() == HealthState::Unconscious;
    // The locally controlled hero skips these conditions. The hit time starts at minus infinity,
    // so the difference is infinite and the first test fails until a hit arrives. A hit at 10 s
    // allows images up to and including 15 s.
    if (character == nullptr || !character->IsControlledLocally()) {
        const bool hitByLocal = now - damageReceivedFromLocalPlayerTime <= LocalHitWindow;
        const bool knockedOut = unconscious && now - character->HealthStateTimestamp < KnockOutWindow;
        if (!hitByLocal && !knockedOut) {
            return;
        }
    }

    const auto bones = bones_.Get(*hero);
    if (!bones) {
        return;
    }
    auto& ring = *cachedSnapshots;
    // The oldest entry is copied, overwritten with the present pose and pushed as the newest.
    // Nothing is recorded while the conditions above fail, so older poses may remain in the ring;
    // the window test below rejects them.
    CachedSnapshot current = ring.Front();
    current.CopyFrom(*bones);
    ring.PushBack(current);

    const float window = unconscious ? knockedOutMaxTimeBetweenShots : maxTimeBetweenShots;
    Engine::Transform* view = cameraTransform.Get();
    if (view == nullptr) {
        // Looked up again because the camera may not have existed in Awake or may have been
        // destroyed since.
        cameraTransform = FindCameraTransform();
        view = cameraTransform.Get();
    }
    const Engine::Vector3 f = view != nullptr ? view->forward() : Engine::Vector3::zero;
    // Each axis counts less the more the camera looks along it. Looking along z gives (1, 1, 0),
    // so two images one behind the other count as the same place. Without a camera all axes count
    // fully.
    const Engine::Vector3 keep{1.0f - std::abs(f.x), 1.0f - std::abs(f.y), 1.0f - std::abs(f.z)};
    // Compared with squared distances: at scale 1 it is 1.8 * 1.8 = 3.24, which means 1.8 units.
    // At scale 2 it is 6.48, about 2.55 units.
    const float threshold = minSnapshotDistance * (bones->Scale() * minSnapshotDistance);

    // The last entry is the pose just pushed, so the walk starts one before it. Going from newest
    // to oldest allows the first stale entry to end it.
    for (int i = ring.Size() - 2; i >= 0; --i) {
        CachedSnapshot& entry = ring[i];
        // Used and never-recorded poses carry no time and end the walk like stale ones.
        if (entry.timestamp == 0.0f || now - entry.timestamp > window) {
            break;
        }
        if ((entry.pelvisPos - current.pelvisPos).SqrMagnitude() < threshold) {
            continue;
        }
        // With the defaults the last place counts for 3 * 0.375 = 1.125 s. Before the first image
        // the stored time is minus infinity, so the stored position is not consulted.
        if (now - lastSnapshotPlayTime < LastShotMemory * maxTimeBetweenShots) {
            const Engine::Vector3 d = lastSnapshotPlayPos - entry.pelvisPos;
            const Engine::Vector3 seen{d.x * keep.x, d.y * keep.y, d.z * keep.z};
            if (seen.SqrMagnitude() < threshold) {
                continue;
            }
        }
        // Updated inside the loop, so a second image from the same walk is also spaced from the
        // first.
        lastSnapshotPlayPos = entry.pelvisPos;
        lastSnapshotPlayTime = now;
        // The entry is a reference into the ring, so the zero stays there and the pose is not
        // shown twice.
        entry.timestamp = 0.0f;
        shots->Play(entry, false);
    }
}

} // namespace Vorn::Character
