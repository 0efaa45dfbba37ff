#pragma once
// One sector of the 3D wheel: its range of wheel angles, its colours, the spike the wheel blinks, and its
// prize: a small model for heroes, costumes, chests and paint weapons, the item view's picture and count
// on a small camera-facing canvas for everything else. Main thread.

#include "engine/assets/ContentHandle.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "hero/RigPose.h"
#include "match/RangeFields.h"
#include "models/MinMaxFloat.h"
#include "progression/rewards/UniversalTheoreticalItemVisualizer.h"

#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class Wheelspin3DScene;

class Wheelspin3DSlot : public UniversalTheoreticalItemVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.Wheelspin3DSlot")
public:
    Engine::Ref<Engine::UI::Canvas> canvas;
    Engine::Ref<Engine::MeshRenderer> rend;
    Engine::Ref<Engine::MeshRenderer> spikeRend;
    Engine::Ref<Engine::MeshRenderer> rarityMesh;
    Engine::Ref<Engine::MaterialAsset> noneRarityMaterial;
    Engine::Ref<Engine::MaterialAsset> commonRarityMaterial;
    Engine::Ref<Engine::MaterialAsset> rareRarityMaterial;
    Engine::Ref<Engine::MaterialAsset> epicRarityMaterial;
    Engine::Ref<Engine::MaterialAsset> legendaryRarityMaterial;
    std::vector<Engine::Ref<Engine::Transform>> enableOn2D;
    std::vector<Engine::Ref<Engine::Transform>> enableOn3D;
    std::vector<Engine::Ref<Engine::Transform>> enableOnEmpty;
    /// Resource paths of the chest models; a chest id is found in them ignoring case.
    std::vector<std::string> chestTemplates = std::vector<std::string>(4);
    std::vector<Engine::Ref<Character::RigPose>> heroRigPoses;
    std::int32_t wheelspinSize = 0;
    Engine::Vector3 spawnPoint{0.0f, 0.0f, 2.5f};
    float spawnHeroScale = 0.75f;
    Engine::Color evenColor = Engine::Color::white;
    Engine::Color oddColor = Engine::Color::white;
    bool useSelectedColor = false;
    Engine::Color selectedColor = Engine::Color::white;
    Engine::Ref<Engine::MaterialAsset> spikeMaterial;
    Engine::Ref<Engine::MaterialAsset> spikeActiveMaterial;
    std::vector<std::string> highlightItemIds;
    std::vector<std::string> highlightItemClasses;
    Engine::Ref<Engine::MeshRenderer> highlightItemTemplate;

    Lumio::Shared::Models::MinMaxFloat bounds;
    std::vector<Engine::Ref<Engine::GameObject>> spawnedObjects;

    Wheelspin3DSlot() = default;
    Wheelspin3DSlot& operator=(const Wheelspin3DSlot& other);

    void Init(Wheelspin3DScene* scene);
    void SetTarget(std::optional<Lumio::Shared::Models::TheoreticalItem> item) override;
    void SetHighlighted(bool on);

    Engine::SkinnedMeshRenderer* SpawnHero(const std::string& heroId);
    void SpawnCostume(const std::string& costumeId);
    void SpawnChest(const std::string& chestId);
    void SpawnPaintWeapon(const std::string& paintWeaponId);
    void SpawnPaintWeaponSkin(const std::string& paintWeaponSkinId);

    int Index() const { return index_; }
    Wheelspin3DScene* Scene() const { return scene_.Get(); }
    Engine::Color DefaultColor() const { return defaultColor; }
    Engine::MeshRenderer* Highlight() const { return highlight.Get(); }
    /// Heroes, costumes, chests and paint weapons and their skins are shown as models.
    static bool IsModelPrize(const std::string& itemClass);

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void DestroySpawned();
    void PrepareWeapon(Engine::GameObject* model);
    void ApplyColours();

    Engine::Ref<Wheelspin3DScene> scene_;
    int index_ = 0;
    Engine::Color defaultColor = Engine::Color::white;
    Engine::Ref<Engine::MeshRenderer> highlight;
    Engine::ContentHandle<Engine::Ref<Engine::GameObject>> pendingSkin_;
    bool cameraSet_ = false;
};

} // namespace Vorn::Game::Menu
