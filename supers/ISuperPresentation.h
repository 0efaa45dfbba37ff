#pragma once
// What the Supers need of the match presentation beyond its sounds, particle pools, team colours and
// highlight (which they reach through the match's own seams): a hero's damage flash, its skin's emission
// and outline colours, its slow-motion effect, the server optimiser that strips presentation parts from
// objects on a headless server, and the HUD's buttons. The presentation installs itself where it draws;
// without it NoSuperPresentation does nothing (and lets the HUD buttons go through the virtual input),
// as on a headless server. Main thread.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
class Shader;
class Sprite;
class Texture2D;
class Transform;
} // namespace Engine

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Super {

class ISuperPresentation {
public:
    virtual ~ISuperPresentation() = default;

    /// Restarts the hero's damage flash.
    virtual void FlashDamage(Character::Hero& hero) = 0;
    /// The emission colour of the hero's player skin; none without one.
    virtual std::optional<Engine::Color> EmissionColor(Character::Hero& hero) = 0;
    virtual void SetEmissionColor(Character::Hero& hero, const Engine::Color& color) = 0;
    /// The skin's outline (rim): its current colour, and switching it on with a colour or off.
    virtual std::optional<Engine::Color> RimColor(Character::Hero& hero) = 0;
    virtual void SetRim(Character::Hero& hero, bool on, const Engine::Color& color) = 0;
    /// Calls `onEnd` each time the hero's slow-motion effect ends; false (nothing held) when the hero has
    /// none. Without a presentation nothing is followed and nothing is missing: the stand-in answers true.
    virtual bool FollowSlowMotionEnd(Character::Hero& hero, const void* owner,
                                     std::function<void()> onEnd) = 0;
    /// Stops every call FollowSlowMotionEnd registered for `owner` on the hero.
    virtual void ForgetSlowMotionEnd(Character::Hero& hero, const void* owner) = 0;
    /// On a headless server, strips the object's presentation components; false when no optimiser ran.
    virtual bool OptimiseForServer(Engine::GameObject& object) = 0;
    /// Lets go of the HUD's "super" and "lift" buttons (a Super that ends while they are held).
    virtual void ReleaseHudButtons() = 0;
    /// Shows or hides what draws the hero besides its bones: the skinned mesh, its run-turn and footstep
    /// particles, blob shadow, local-player marker, footstep sounds and afterimages (a Super that draws
    /// the hero as something else).
    virtual void ShowHeroBody(Character::Hero& hero, bool shown) = 0;
    /// A Super's hit shown as a critical left punch of the aggressor on the victim: camera shake, slow
    /// motion and hit sound.
    virtual void PresentCriticalPunch(PlayerData* aggressor, PlayerData* victim, std::uint16_t value) = 0;
    /// Whether the HUD's button of that name ("super", "lift") went down this frame.
    virtual bool HudButtonWentDown(std::string_view name) = 0;
    /// Lets go of the HUD's button of that name alone.
    virtual void ReleaseHudButton(std::string_view name) = 0;

    /// The hero's skin materials a Super retunes: the body's, and the clothing's where the skin has one.
    enum class HeroMaterial { Body, Clothing };
    /// Forces a shader on the hero's body and clothing materials; null gives them back their own.
    virtual void OverrideHeroShader(Character::Hero& hero, const std::shared_ptr<Engine::Shader>& shader) = 0;
    /// A colour property of one of the hero's materials; none when the hero has no such material.
    virtual std::optional<Engine::Color> HeroMaterialColor(Character::Hero& hero, HeroMaterial material,
                                                           std::string_view property) = 0;
    virtual void SetHeroMaterialColor(Character::Hero& hero, HeroMaterial material, std::string_view property,
                                      const Engine::Color& color) = 0;
    virtual void SetHeroMaterialFloat(Character::Hero& hero, HeroMaterial material, std::string_view property,
                                      float value) = 0;
    virtual void SetHeroMaterialTexture(Character::Hero& hero, HeroMaterial material,
                                        std::string_view property,
                                        const std::shared_ptr<Engine::Texture2D>& texture) = 0;
    /// The detail icon of the hero's over-head status panel, and whether it shows.
    virtual void SetStatusDetailIcon(Character::Hero& hero, const std::shared_ptr<Engine::Sprite>& icon) = 0;
    virtual void ShowStatusDetailIcon(Character::Hero& hero, bool shown) = 0;
    /// Shakes the camera following the hero for `duration` s along a random direction inside the unit
    /// sphere times `strength`, drawn from the presentation's own generator (not the game's).
    virtual void ShakeCamera(Character::Hero& hero, float strength, float duration) = 0;

    /// The installed presentation, or NoSuperPresentation.
    static ISuperPresentation& Get();
    /// Not owned; null restores NoSuperPresentation.
    static void Install(ISuperPresentation* presentation) { installed_ = presentation; }
    static bool IsInstalled() { return installed_ != nullptr; }
    /// Back to NoSuperPresentation (tests).
    static void Reset() { installed_ = nullptr; }

    /// Adds a transform to the camera's target group with a weight and radius, or removes it.
    virtual void AddCameraTarget(Engine::Transform& target, float weight, float radius) = 0;
    virtual void RemoveCameraTarget(Engine::Transform& target) = 0;

    // The placed Supers' calls. They do nothing here rather than being pure, so that presentations
    // written before them keep building; a presentation that draws overrides them.

    /// A random sound of the gameplay sound manager's named set ("punch") at a point, its volume times
    /// `volumeFactor`.
    virtual void PlaySound(const std::string& /*set*/, const Engine::Vector3& /*at*/,
                           float /*volumeFactor*/) {}
    /// A particle of the named pool of the gameplay particles ("blueHit"), played at a point under
    /// `parent` (the particles' root when null) at `scale`.
    virtual void PlayParticle(const std::string& /*pool*/, const Engine::Vector3& /*at*/,
                              Engine::Transform* /*parent*/, float /*scale*/) {}
    /// Makes the named pool of the gameplay particles from `etalon` unless it exists.
    virtual void AddParticlePool(const std::string& /*pool*/, Engine::GameObject& /*etalon*/) {}
    /// Removes from a clone's hero what the presentation put on it that a clone must not show: the star
    /// and regeneration particles and the revive indicator.
    virtual void RemoveCloneExtras(Character::Hero& /*clone*/) {}

private:
    static inline ISuperPresentation* installed_ = nullptr;
};

class NoSuperPresentation : public ISuperPresentation {
public:
    void FlashDamage(Character::Hero&) override {}
    std::optional<Engine::Color> EmissionColor(Character::Hero&) override { return std::nullopt; }
    void SetEmissionColor(Character::Hero&, const Engine::Color&) override {}
    std::optional<Engine::Color> RimColor(Character::Hero&) override { return std::nullopt; }
    void SetRim(Character::Hero&, bool, const Engine::Color&) override {}
    bool FollowSlowMotionEnd(Character::Hero&, const void*, std::function<void()>) override { return true; }
    void ForgetSlowMotionEnd(Character::Hero&, const void*) override {}
    bool OptimiseForServer(Engine::GameObject&) override { return false; }
    /// Through the virtual input, as the HUD's own buttons would.
    void ReleaseHudButtons() override;
    void ShowHeroBody(Character::Hero&, bool) override {}
    void PresentCriticalPunch(PlayerData*, PlayerData*, std::uint16_t) override {}
    bool HudButtonWentDown(std::string_view name) override;
    void ReleaseHudButton(std::string_view name) override;
    void OverrideHeroShader(Character::Hero&, const std::shared_ptr<Engine::Shader>&) override {}
    std::optional<Engine::Color> HeroMaterialColor(Character::Hero&, HeroMaterial,
                                                   std::string_view) override {
        return std::nullopt;
    }
    void SetHeroMaterialColor(Character::Hero&, HeroMaterial, std::string_view,
                              const Engine::Color&) override {}
    void SetHeroMaterialFloat(Character::Hero&, HeroMaterial, std::string_view, float) override {}
    void SetHeroMaterialTexture(Character::Hero&, HeroMaterial, std::string_view,
                                const std::shared_ptr<Engine::Texture2D>&) override {}
    void SetStatusDetailIcon(Character::Hero&, const std::shared_ptr<Engine::Sprite>&) override {}
    void ShowStatusDetailIcon(Character::Hero&, bool) override {}
    void ShakeCamera(Character::Hero&, float, float) override {}
    void AddCameraTarget(Engine::Transform&, float, float) override {}
    void RemoveCameraTarget(Engine::Transform&) override {}
};

} // namespace Vorn::Gameplay::Super
