#pragma once
// The Supers' presentation on a process that draws: each call goes to the hero's skinned mesh, particles
// and slow-motion effect, or to the scene's camera shaker, camera targets and gameplay particles; a part
// that is missing makes the call do nothing; sounds come from the scene's match sound manager and the
// detail icon is the hero's status overlay's. What the HUD and the server optimiser own answers as the
// stand-in does until they exist. Installed by the client; a headless server keeps the stand-in. Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "supers/ISuperPresentation.h"

#include <random>
#include <vector>

namespace Engine {
class Material;
}

namespace Vorn::Gameplay::Other {
class PlayerSkinnedMesh;
}

namespace Vorn::Gameplay {
class SlowMotionEffect;
}

namespace Vorn::Gameplay::Super {

class MatchSuperPresentation : public ISuperPresentation {
public:
    /// `seed` starts the generator of the shakes' directions and the particle pools' picks.
    explicit MatchSuperPresentation(unsigned seed = 1);

    void FlashDamage(Character::Hero& hero) override;
    std::optional<Engine::Color> EmissionColor(Character::Hero& hero) override;
    void SetEmissionColor(Character::Hero& hero, const Engine::Color& color) override;
    std::optional<Engine::Color> RimColor(Character::Hero& hero) override;
    void SetRim(Character::Hero& hero, bool on, const Engine::Color& color) override;
    bool FollowSlowMotionEnd(Character::Hero& hero, const void* owner, std::function<void()> onEnd) override;
    void ForgetSlowMotionEnd(Character::Hero& hero, const void* owner) override;
    bool OptimiseForServer(Engine::GameObject& object) override;
    void ReleaseHudButtons() override;
    void ShowHeroBody(Character::Hero& hero, bool shown) override;
    void PresentCriticalPunch(PlayerData* aggressor, PlayerData* victim, std::uint16_t value) override;
    bool HudButtonWentDown(std::string_view name) override;
    void ReleaseHudButton(std::string_view name) override;
    void OverrideHeroShader(Character::Hero& hero, const std::shared_ptr<Engine::Shader>& shader) override;
    std::optional<Engine::Color> HeroMaterialColor(Character::Hero& hero, HeroMaterial material,
                                                   std::string_view property) override;
    void SetHeroMaterialColor(Character::Hero& hero, HeroMaterial material, std::string_view property,
                              const Engine::Color& color) override;
    void SetHeroMaterialFloat(Character::Hero& hero, HeroMaterial material, std::string_view property,
                              float value) override;
    void SetHeroMaterialTexture(Character::Hero& hero, HeroMaterial material, std::string_view property,
                                const std::shared_ptr<Engine::Texture2D>& texture) override;
    void SetStatusDetailIcon(Character::Hero& hero, const std::shared_ptr<Engine::Sprite>& icon) override;
    void ShowStatusDetailIcon(Character::Hero& hero, bool shown) override;
    void ShakeCamera(Character::Hero& hero, float strength, float duration) override;
    void AddCameraTarget(Engine::Transform& target, float weight, float radius) override;
    void RemoveCameraTarget(Engine::Transform& target) override;
    void PlaySound(const std::string& set, const Engine::Vector3& at, float volumeFactor) override;
    void PlayParticle(const std::string& pool, const Engine::Vector3& at, Engine::Transform* parent,
                      float scale) override;
    void AddParticlePool(const std::string& pool, Engine::GameObject& etalon) override;
    void RemoveCloneExtras(Character::Hero& clone) override;

    /// The slow-motion ends followed now (tests).
    std::size_t FollowedCount() const { return followed_.size(); }

private:
    struct Followed {
        Engine::Ref<SlowMotionEffect> effect;
        Engine::Ref<Character::Hero> hero;
        const void* owner = nullptr;
        Engine::Delegate<void(bool)> handler;
    };

    static Other::PlayerSkinnedMesh* Mesh(Character::Hero& hero);
    std::shared_ptr<Engine::Material> MaterialOf(Character::Hero& hero, HeroMaterial material);
    void DropGone();

    NoSuperPresentation standIn_;
    std::vector<Followed> followed_;
    /// The shakes' directions and the pool picks: never the game's generator.
    std::mt19937 draws_;
};

} // namespace Vorn::Gameplay::Super
