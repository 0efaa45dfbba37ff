#pragma once
// A piece hung on a hero (a skin element, the crown) that follows the hero's silhouette state: while the
// local hero hides behind scenery the piece's material takes the silhouette shader too. It binds to the
// hero it now belongs to on Check. A headless server removes it. Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "hero/HeroPresentation.h"

#include <string>

namespace Engine {
class Renderer;
}

namespace Vorn::Networking {
class NetworkCharacter;
}

namespace Vorn::Gameplay::Other {

class PlayerSkinnedMesh;

class LocalPlayerMeshProperties : public Character::LocalPlayerMeshProperties {
    ENGINE_TYPE("Vorn.Gameplay.Other.LocalPlayerMeshProperties")
public:
    LocalPlayerMeshProperties() = default;
    LocalPlayerMeshProperties& operator=(const LocalPlayerMeshProperties& other);

    bool checkOnStart = false;
    bool setShader = true;
    /// Shader names.
    std::string silhouetteShader;
    std::string defaultShader;

    /// Binds to the character at the root of this piece (dropping the one before) and applies its state.
    void Check() override;
    Networking::NetworkCharacter* Character() const { return character.Get(); }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSilhouetteChanged(bool silhouette);
    PlayerSkinnedMesh* MeshOf(Networking::NetworkCharacter* of) const;
    int ShaderSlot();

    Engine::Ref<Networking::NetworkCharacter> character;
    Engine::Ref<PlayerSkinnedMesh> listenedMesh_;
    Engine::Ref<Engine::Renderer> renderer_;
    int shaderMaterialIdx = -1;
};

} // namespace Vorn::Gameplay::Other
