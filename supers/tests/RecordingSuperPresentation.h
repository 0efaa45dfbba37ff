/*
 * Stands in for the real presentation by passing its own address to Install when constructed.
 * Calls that are logged go through Record into one list in call order, while setters keep their
 * last value in maps keyed by hero, or by hero, material and property. Getters answer from those
 * maps or from public fields that a test sets beforehand. Slow-motion callbacks are kept until
 * forgotten, and EndSlowMotion runs them on demand. The polled and plain material calls leave no
 * log entry, so a test checks those through the maps.
 */
#pragma once
// A presentation for tests: records each call with its hero and game time, answers the colour reads with
// what was last set, holds the slow-motion followers so a test can end a hero's slow motion, and can
// pretend to be the server optimiser. Install it in a test, Reset at the end.

#include "engine/core/Time.h"
#include "supers/ISuperPresentation.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace Vorn::Gameplay::Super::Testing {

// Heroes are held by address only and never dereferenced here. Entries therefore stay after a hero
// is destroyed, and a test that outlives its heroes must not follow these pointers.
class RecordingSuperPresentation : public ISuperPresentation {
public:
    // One logged call. The hero is null for calls that concern no single hero, such as
    // ReleaseHudButtons, and the time is the engine time at the moment of the call.
    struct Call {
        std::string name;
        const Character::Hero* hero = nullptr;
        float time = 0.0f;
    };

    RecordingSuperPresentation() { Install(this); }
    ~RecordingSuperPresentation() override { Reset(); }
    // A copy would not pass its own address to Install, yet its destructor would still call Reset
    // while the original was in use.
    RecordingSuperPresentation(const RecordingSuperPresentation&) = delete;
    RecordingSuperPresentation& operator=(const RecordingSuperPresentation&) = delete;

    void FlashDamage(Character::Hero& hero) override { Record("FlashDamage", &hero); }
    std::optional<Engine::Color> EmissionColor(Character::Hero& hero) override {
        Record("EmissionColor", &hero);
        // Empty until SetEmissionColor has been called for this hero, so a test can also play a
        // hero without an emission colour.
        return Find(emission, &hero);
    }
    void SetEmissionColor(Character::Hero& hero, const Engine::Color& color) override {
        Record("SetEmissionColor", &hero);
        emission[&hero] = color;
    }
    std::optional<Engine::Color> RimColor(Character::Hero& hero) override {
        Record("RimColor", &hero);
        return Find(rim, &hero);
    }
    void SetRim(Character::Hero& hero, bool on, const Engine::Color& color) override {
        Record(on ? "SetRim on" : "SetRim off", &hero);
        // The colour is stored for "off" as well, so RimColor gives the last colour passed and
        // says nothing of whether the rim is on.
        rim[&hero] = color;
    }
    bool FollowSlowMotionEnd(Character::Hero& hero, const void* owner, std::function<void()> onEnd) override {
        Record("FollowSlowMotionEnd", &hero);
        // Stored even when hasSlowMotion is false. Following twice with the same owner leaves two
        // entries, and one ForgetSlowMotionEnd removes both.
        followers.push_back({&hero, owner, std::move(onEnd)});
        return hasSlowMotion;
    }
    void ForgetSlowMotionEnd(Character::Hero& hero, const void* owner) override {
        Record("ForgetSlowMotionEnd", &hero);
        std::erase_if(followers, [&](const Follower& f) { return f.hero == &hero && f.owner == owner; });
    }
    bool OptimiseForServer(Engine::GameObject&) override {
        Record("OptimiseForServer", nullptr);
        return optimises;
    }
    void ReleaseHudButtons() override { Record("ReleaseHudButtons", nullptr); }
    void ShowHeroBody(Character::Hero& hero, bool shown) override {
        Record(shown ? "ShowHeroBody on" : "ShowHeroBody off", &hero);
    }
    void PresentCriticalPunch(PlayerData*, PlayerData*, std::uint16_t) override {
        Record("PresentCriticalPunch", nullptr);
    }
    // Not logged. The answer stays true on every poll until the test takes the name out of
    // buttonsDown; ReleaseHudButton does not remove it.
    bool HudButtonWentDown(std::string_view name) override { return buttonsDown.contains(std::string(name)); }
    void ReleaseHudButton(std::string_view name) override {
        // The button becomes part of the logged name: releasing "X" is found as "ReleaseHudButton
        // X". The temporary string lives until Record has copied it.
        Record(("ReleaseHudButton " + std::string(name)).c_str(), nullptr);
    }
    void OverrideHeroShader(Character::Hero& hero, const std::shared_ptr<Engine::Shader>& shader) override {
        Record("OverrideHeroShader", &hero);
        shaders[&hero] = shader;
    }
    std::optional<Engine::Color> HeroMaterialColor(Character::Hero& hero, HeroMaterial material,
                                                   std::string_view property) override {
        // Reads without logging, unlike EmissionColor and RimColor, and gives nothing for a
        // property neither set nor seeded.
        const auto found = materialColors.find({&hero, material, std::string(property)});
        return found != materialColors.end() ? std::optional(found->second) : std::nullopt;
    }
    void SetHeroMaterialColor(Character::Hero& hero, HeroMaterial material, std::string_view property,
                              const Engine::Color& color) override {
        materialColors[{&hero, material, std::string(property)}] = color;
    }
    void SetHeroMaterialFloat(Character::Hero& hero, HeroMaterial material, std::string_view property,
                              float value) override {
        materialFloats[{&hero, material, std::string(property)}] = value;
    }
    void SetHeroMaterialTexture(Character::Hero& hero, HeroMaterial material, std::string_view property,
                                const std::shared_ptr<Engine::Texture2D>& texture) override {
        Record("SetHeroMaterialTexture", &hero);
        materialTextures[{&hero, material, std::string(property)}] = texture;
    }
    void SetStatusDetailIcon(Character::Hero& hero, const std::shared_ptr<Engine::Sprite>& icon) override {
        Record("SetStatusDetailIcon", &hero);
        detailIcons[&hero] = icon;
    }
    void ShowStatusDetailIcon(Character::Hero& hero, bool shown) override { detailIconShown[&hero] = shown; }
    void ShakeCamera(Character::Hero& hero, float, float) override { Record("ShakeCamera", &hero); }

    /// Ends the hero's slow motion: every follower of it is called.
    void EndSlowMotion(const Character::Hero& hero) {
        // Walks a copy, because a callback may follow or forget and so change the list under the
        // loop. A follower forgotten by an earlier callback is still called in this round, and
        // followers stay registered afterwards.
        const auto current = followers;
        for (const Follower& f : current) {
            if (f.hero == &hero && f.onEnd) {
                f.onEnd();
            }
        }
    }
    /// The calls of that name (for that hero, when given).
    std::vector<Call> Calls(const std::string& name, const Character::Hero* hero = nullptr) const {
        std::vector<Call> found;
        // Names must match in full: "SetRim" finds neither "SetRim on" nor "SetRim off". The
        // result holds copies in call order, so later calls do not disturb it.
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(found),
                     [&](const Call& c) { return c.name == name && (hero == nullptr || c.hero == hero); });
        return found;
    }

    std::vector<Call> calls;
    /// What FollowSlowMotionEnd answers: whether the hero has a slow-motion effect.
    bool hasSlowMotion = true;
    /// What OptimiseForServer answers.
    bool optimises = false;
    /// The HUD buttons HudButtonWentDown answers true for.
    std::set<std::string> buttonsDown;
    /// The hero's material values as last set, by hero, material and property; a test may seed them.
    using MaterialKey = std::tuple<const Character::Hero*, HeroMaterial, std::string>;
    std::map<MaterialKey, Engine::Color> materialColors;
    std::map<MaterialKey, float> materialFloats;
    std::map<MaterialKey, std::shared_ptr<Engine::Texture2D>> materialTextures;
    /// The shader last forced on each hero (null: its own).
    std::map<const Character::Hero*, std::shared_ptr<Engine::Shader>> shaders;
    std::map<const Character::Hero*, std::shared_ptr<Engine::Sprite>> detailIcons;
    // The only trace of ShowStatusDetailIcon, which is not logged. A hero without an entry was
    // never shown or hidden.
    std::map<const Character::Hero*, bool> detailIconShown;

private:
    struct Follower {
        const Character::Hero* hero;
        // Compared by address only, to tell apart several followers of the same hero.
        const void* owner;
        std::function<void()> onEnd;
    };
    void Record(const char* name, const Character::Hero* hero) {
        calls.push_back({name, hero, Engine::Time::time()});
    }
    template <class M>
    static std::optional<Engine::Color> Find(const M& map, const Character::Hero* hero) {
        const auto found = map.find(hero);
        return found != map.end() ? std::optional(found->second) : std::nullopt;
    }

    std::vector<Follower> followers;
    std::map<const Character::Hero*, Engine::Color> emission;
    std::map<const Character::Hero*, Engine::Color> rim;

public:
    struct CameraTarget {
        const Engine::Transform* target;
        float weight;
        float radius;
    };
    /// The camera target group as the calls left it.
    std::vector<CameraTarget> cameraTargets;
    void AddCameraTarget(Engine::Transform& target, float weight, float radius) override {
        Record("AddCameraTarget", nullptr);
        // Adding the same transform twice keeps two entries, and a single RemoveCameraTarget
        // erases both.
        cameraTargets.push_back({&target, weight, radius});
    }
    void RemoveCameraTarget(Engine::Transform& target) override {
        Record("RemoveCameraTarget", nullptr);
        std::erase_if(cameraTargets, [&](const CameraTarget& t) { return t.target == &target; });
    }
};

} // namespace Vorn::Gameplay::Super::Testing
