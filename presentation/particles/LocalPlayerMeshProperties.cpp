/*
 * Keeps one material of this piece's renderer on the silhouette or the default shader, in step
 * with the PlayerSkinnedMesh of the hero at the root of its transform. Check finds that hero,
 * moves the event handler from the old mesh to the new one and applies the present state; after
 * that the mesh's event drives OnSilhouetteChanged. Nothing here watches the parent, so Check has
 * to be called again once the piece hangs under another root.
 */
#include "presentation/particles/LocalPlayerMeshProperties.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "hero/Hero.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"
#include "presentation/particles/PlayerSkinnedMesh.h"

namespace Vorn::Gameplay::Other {
namespace {

using SilhouetteHandler = Engine::Action<bool>;

} // namespace

// Copies the designer fields only. The bound character, the mesh listened to, the renderer and the
// found slot stay this object's own, so a copy never counts as subscribed to a mesh it did not add
// its handler to.
LocalPlayerMeshProperties& LocalPlayerMeshProperties::operator=(const LocalPlayerMeshProperties& other) {
    Behaviour::operator=(other);
    checkOnStart = other.checkOnStart;
    setShader = other.setShader;
    silhouetteShader = other.silhouetteShader;
    defaultShader = other.defaultShader;
    return *this;
}

const Engine::FieldTable& LocalPlayerMeshProperties::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("checkOnStart", &LocalPlayerMeshProperties::checkOnStart)
                                  .Field("setShader", &LocalPlayerMeshProperties::setShader)
                                  .Field("silhouetteShader", &LocalPlayerMeshProperties::silhouetteShader)
                                  .Field("defaultShader", &LocalPlayerMeshProperties::defaultShader);
    return table;
}

void LocalPlayerMeshProperties::Awake() {
    if (Netcode::NetworkServer::IsHeadless()) {
        Engine::Object::Destroy(this);
    }
}

void LocalPlayerMeshProperties::Start() {
    if (checkOnStart) {
        Check();
    }
}

void LocalPlayerMeshProperties::OnDestroy() {
    // The mesh can outlive this piece, so the handler bound to this object has to come off before
    // it goes.
    if (PlayerSkinnedMesh* mesh = listenedMesh_.Get()) {
        mesh->OnUseSilhouetteShaderChanged.Remove(
            SilhouetteHandler::Bind<&LocalPlayerMeshProperties::OnSilhouetteChanged>(this));
    }
    listenedMesh_.Reset();
}

// Null for a null character or one without a Hero. The hero's own reference wins; the search
// through its children runs only when that reference is unset or of another type.
PlayerSkinnedMesh* LocalPlayerMeshProperties::MeshOf(Networking::NetworkCharacter* of) const {
    auto* hero = of != nullptr ? of->GetComponent<Character::Hero>() : nullptr;
    if (hero == nullptr) {
        return nullptr;
    }
    if (auto* referenced = dynamic_cast<PlayerSkinnedMesh*>(hero->Refs.playerSkinnedMesh.Get())) {
        return referenced;
    }
    return hero->GetComponentInChildren<PlayerSkinnedMesh>(true);
}

void LocalPlayerMeshProperties::Check() {
    Engine::Transform* root = transform()->root();
    // Rebinds only when the root has changed, so repeated calls under the same hero do not add the
    // handler twice.
    if (!character || root != character->transform()) {
        if (PlayerSkinnedMesh* old = listenedMesh_.Get()) {
            old->OnUseSilhouetteShaderChanged.Remove(
                SilhouetteHandler::Bind<&LocalPlayerMeshProperties::OnSilhouetteChanged>(this));
        }
        listenedMesh_.Reset();
        character = root->GetComponent<Networking::NetworkCharacter>();
        if (PlayerSkinnedMesh* mesh = MeshOf(character.Get())) {
            mesh->OnUseSilhouetteShaderChanged.Add(
                SilhouetteHandler::Bind<&LocalPlayerMeshProperties::OnSilhouetteChanged>(this));
            listenedMesh_ = mesh;
        }
    }
    if (!character) {
        return;
    }
    if (setShader) {
        // Applies the state the mesh is in now instead of waiting for its next event. This runs on
        // each Check, also when the binding stayed the same.
        if (PlayerSkinnedMesh* mesh = MeshOf(character.Get())) {
            OnSilhouetteChanged(mesh->UseSilhouetteShader());
        }
    }
}

// Index of the first material whose shader has either configured name, searched once and then
// remembered. With a foreign shader in slot 0 and the default shader in slot 1 it gives 1; with no
// match it gives 0. The caller must have set renderer_ first.
int LocalPlayerMeshProperties::ShaderSlot() {
    if (shaderMaterialIdx >= 0) {
        return shaderMaterialIdx;
    }
    shaderMaterialIdx = 0;
    const auto& shared = renderer_->sharedMaterials();
    for (std::size_t i = 0; i < shared.size(); ++i) {
        const std::string name =
            shared[i] && shared[i]->shader() ? shared[i]->shader()->name() : std::string();
        if (!name.empty() && (name == defaultShader || name == silhouetteShader)) {
            shaderMaterialIdx = static_cast<int>(i);
            break;
        }
    }
    return shaderMaterialIdx;
}

void LocalPlayerMeshProperties::OnSilhouetteChanged(bool silhouette) {
    if (!setShader) {
        return;
    }
    if (!renderer_) {
        renderer_ = GetComponent<Engine::Renderer>();
    }
    // Has to come before ShaderSlot, which uses renderer_ unchecked.
    if (!renderer_ || renderer_->sharedMaterials().empty()) {
        return;
    }
    const std::string& wanted = silhouette ? silhouetteShader : defaultShader;
    if (wanted.empty()) {
        return;
    }
    const auto& materials = renderer_->materials();
    // The index was found in sharedMaterials but is used on materials, hence the bounds and null
    // check before the access.
    const std::size_t slot = static_cast<std::size_t>(ShaderSlot());
    if (slot >= materials.size() || !materials[slot]) {
        return;
    }
    const std::shared_ptr<Engine::Material>& material = materials[slot];
    // A material already on the wanted shader is left alone, so its silhouette colour is written
    // only when the shader is really swapped.
    if (material->shader() == nullptr || material->shader()->name() != wanted) {
        material->SetShader(Engine::Shader::Find(wanted));
        if (silhouette) {
            material->SetColor("_SilhouetteColor", PlayerSkinnedMesh::SilhouetteColor);
        }
    }
}

} // namespace Vorn::Gameplay::Other
