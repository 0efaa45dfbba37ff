/*
 * Attaches the authored templates under this object in Awake, then gathers the bone followers
 * below it in Start, so followers that arrive inside a template are found too. SetScale works from
 * that gathered list and prunes it as it goes. In batch mode Awake ends early and no template is
 * instantiated.
 */
#include "presentation/team/PlayerRendererComponents.h"

#include "engine/core/Application.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "presentation/camera/FollowHeroBone.h"
#include "ui/TweenPlayer.h"

namespace Vorn::Gameplay {

// The copied followers are the other holder's; Start replaces them with this object's own.
PlayerRendererComponents& PlayerRendererComponents::operator=(const PlayerRendererComponents& other) {
    Character::PlayerRendererComponents::operator=(other);
    childResources = other.childResources;
    followBones = other.followBones;
    return *this;
}

const Engine::FieldTable& PlayerRendererComponents::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("childResources", &PlayerRendererComponents::childResources);
    return table;
}

void PlayerRendererComponents::Awake() {
    if (Engine::Application::isBatchMode()) {
        // Hidden first: what it holds never starts (no particle plays) in the frame before it goes.
        gameObject()->SetActive(false);
        Engine::Object::Destroy(gameObject());
        return;
    }
    for (auto& resource : childResources) {
        // An entry that gives no object is skipped, and the rest still attach in order.
        if (Engine::GameObject* original = resource.Value()) {
            Engine::Instantiate(original, transform());
        }
    }
}

void PlayerRendererComponents::Start() {
    followBones.clear();
    for (FollowHeroBone* follower : gameObject()->GetComponentsInChildren<FollowHeroBone>(true)) {
        followBones.emplace_back(follower);
    }
}

void PlayerRendererComponents::SetScale(float scale) {
    transform()->SetLocalScale(Engine::Vector3(scale, scale, scale));
    // Walking backwards keeps the erase simple: with three followers and the second gone, index 2
    // is snapped, 1 is erased and 0 comes next, so none is skipped.
    for (std::size_t i = followBones.size(); i-- > 0;) {
        if (!followBones[i]) {
            followBones.erase(followBones.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        followBones[i]->SnapToTarget();
    }
}

void PlayerRendererComponents::OnDestroy() {
    // The search starts at the hierarchy's root, so it also reaches tweens outside this object.
    Engine::Transform* root = transform()->root();
    if (root == nullptr) {
        return;
    }
    // No animation keeps running on a removed player's pieces.
    const std::vector<UI::TweenPlayer*> players =
        root->gameObject()->GetComponentsInChildren<UI::TweenPlayer>(true);
    for (std::size_t i = players.size(); i-- > 0;) {
        players[i]->Kill();
    }
}

} // namespace Vorn::Gameplay
