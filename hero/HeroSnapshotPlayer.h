#pragma once
// The per-hero pool of afterimages: one posable source and `maxSnapshots` baked copies made from the
// hero kind's snapshot template at the first team notification, tinted in the team's colour. Playing
// poses the source, bakes it into a free copy (or the oldest fading one) and lets that copy fade.
//
// Presentation only: on a headless server the component removes itself. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "hero/HeroRenderBones.h"
#include "hero/TeamGraphics.h"
#include "netplay/PlayerEventListeners.h"
#include "ui/sound/SoundIdentityReferenceArray.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class FieldTable;
}

namespace Vorn::Networking {
class NetworkPlayerEventTrigger;
}

namespace Vorn::Character {

struct CachedSnapshot;
class Hero;
class HeroBonesSnapshot;

class HeroSnapshotPlayer : public Engine::Behaviour, public Networking::ITeamChangeListener {
    ENGINE_TYPE("Vorn.Character.HeroSnapshotPlayer")
public:
    HeroSnapshotPlayer() = default;
    /// A copy takes the designer fields; its pool is its own.
    HeroSnapshotPlayer& operator=(const HeroSnapshotPlayer& other);

    UI::SoundIdentityReferenceArray snapshotSfx;
    bool disabled = false;
    int maxSnapshots = 5;
    TeamGraphics::ColorReference snapshotColor;
    /// 0 is the posable source, 1..maxSnapshots the baked copies.
    std::vector<Engine::Ref<HeroBonesSnapshot>> snapshots;
    /// Baked copies fading (oldest first) and free.
    std::vector<Engine::Ref<HeroBonesSnapshot>> Playing;
    std::vector<Engine::Ref<HeroBonesSnapshot>> Idle;

    /// The hero in this component's parents, found on first use.
    Hero* GetHero();
    bool Inited() const { return inited_; }

    /// Builds the pool from the hero kind's snapshot template (nothing once built).
    void Init();
    /// Poses the source from the hero's live render bones and shows it; the copy used, or null.
    HeroBonesSnapshot* Play(bool force);
    /// Poses the source from a recorded pose and shows it; the copy used, or null.
    HeroBonesSnapshot* Play(const CachedSnapshot& cached, bool force);
    /// The snapshot colour of the hero's team.
    Engine::Color GetSnapshotColor();
    void OnTeamChanged(std::uint8_t teamId) override;

    static const Engine::FieldTable& DesignerFields();
    static std::string TemplatePath(const std::string& heroId);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Whether a play may go ahead; logs a play before the pool exists.
    bool MayPlay(bool force) const;
    HeroBonesSnapshot* Show();
    void OnSnapshotCompleted(HeroBonesSnapshot* snapshot);
    void DestroyPool();
    void Tint(HeroBonesSnapshot& snapshot, const Engine::Color& color);

    Engine::Ref<Hero> m_hero;
    HeroRenderBonesCache bones_;
    Engine::Ref<Networking::NetworkPlayerEventTrigger> trigger;
    bool inited_ = false;
};

} // namespace Vorn::Character
