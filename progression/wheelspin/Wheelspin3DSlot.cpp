/*
 * Shows one prize on one segment of the wheel. The scene first calls Init, which derives the
 * segment's angle from its place among the scene's slots, and then SetTarget whenever the contents
 * may have changed. SetTarget switches between three looks: empty, flat on the canvas, or a model
 * spawned from the item's class. Spawned objects are kept in one list so that the next prize can
 * remove them, and a skin that loads later has to prove that it is still wanted. Update meanwhile
 * blends the surface colour depending on whether the wheel points at this slot.
 */
#include "progression/wheelspin/Wheelspin3DSlot.h"

#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/RichText.h"
#include "foundation/gameplay/LookAtTarget.h"
#include "hero/CostumeCreator.h"
#include "match/Prefabs.h"
#include "models/CostumeProperties.h"
#include "models/GD.h"
#include "models/SharedCatalog.h"
#include "online/containers/Title.h"
#include "paint/presentation/ShowcaseWeapon.h"
#include "paint/presentation/ShowcaseWeaponCreator.h"
#include "progression/wheelspin/Wheelspin3DScene.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::Rarity;
using Lumio::Shared::Models::TheoreticalItem;

namespace {

// The character goes through unsigned char because std::tolower is undefined for negative values
// other than EOF.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Every behaviour below `root` goes at once, so nothing of a match object runs on the wheel.
void StripBehaviours(Engine::GameObject* root) {
    for (Engine::Behaviour* behaviour : root->GetComponentsInChildren<Engine::Behaviour>(true)) {
        Engine::Object::DestroyImmediate(behaviour);
    }
}

// Searches depth first, testing a child before its own children. The parent itself is not tested,
// and the first match wins.
Engine::Transform* FindBelow(Engine::Transform* parent, std::string_view name) {
    for (int i = 0; i < parent->childCount(); ++i) {
        Engine::Transform* child = parent->GetChild(i);
        if (child->gameObject()->name() == name) {
            return child;
        }
        if (Engine::Transform* found = FindBelow(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Straight-line distance over all four channels, alpha included. Opaque black to opaque white is
// about 1.73.
float ColourDistance(const Engine::Color& a, const Engine::Color& b) {
    const float r = a.r - b.r;
    const float g = a.g - b.g;
    const float bl = a.b - b.b;
    const float al = a.a - b.a;
    return std::sqrt(r * r + g * g + bl * bl + al * al);
}

// Moves by a fixed distance and lands exactly on the goal instead of passing it. From red 0 to red
// 1 with a step of 0.25, the other channels being equal, it gives 0.25, 0.5, 0.75 and then 1. The
// zero test keeps the division below from ever dividing by 0.
Engine::Color MoveTowards(const Engine::Color& from, const Engine::Color& to, float maxDistance) {
    const float distance = ColourDistance(from, to);
    if (distance <= maxDistance || distance == 0.0f) {
        return to;
    }
    const float t = maxDistance / distance;
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// A material left unset by the designer keeps whatever the renderer already has.
void SetMaterial(Engine::MeshRenderer* renderer, Engine::MaterialAsset* asset) {
    if (renderer != nullptr && asset != nullptr) {
        renderer->SetSharedMaterial(asset->GetMaterial());
    }
}

} // namespace

// Copies the designer's fields and leaves out the run-time state: the scene, the index, the
// bounds, the spawned objects and the loading skin. Copying the spawned list would make two slots
// destroy the same objects. A new designer field belongs both here and in DesignerFields.
Wheelspin3DSlot& Wheelspin3DSlot::operator=(const Wheelspin3DSlot& other) {
    UniversalTheoreticalItemVisualizer::operator=(other);
    canvas = other.canvas;
    rend = other.rend;
    spikeRend = other.spikeRend;
    rarityMesh = other.rarityMesh;
    noneRarityMaterial = other.noneRarityMaterial;
    commonRarityMaterial = other.commonRarityMaterial;
    rareRarityMaterial = other.rareRarityMaterial;
    epicRarityMaterial = other.epicRarityMaterial;
    legendaryRarityMaterial = other.legendaryRarityMaterial;
    enableOn2D = other.enableOn2D;
    enableOn3D = other.enableOn3D;
    enableOnEmpty = other.enableOnEmpty;
    chestTemplates = other.chestTemplates;
    heroRigPoses = other.heroRigPoses;
    wheelspinSize = other.wheelspinSize;
    spawnPoint = other.spawnPoint;
    spawnHeroScale = other.spawnHeroScale;
    evenColor = other.evenColor;
    oddColor = other.oddColor;
    useSelectedColor = other.useSelectedColor;
    selectedColor = other.selectedColor;
    spikeMaterial = other.spikeMaterial;
    spikeActiveMaterial = other.spikeActiveMaterial;
    highlightItemIds = other.highlightItemIds;
    highlightItemClasses = other.highlightItemClasses;
    highlightItemTemplate = other.highlightItemTemplate;
    return *this;
}

// Starts from the base class's table, so the inherited fields are listed as well.
const Engine::FieldTable& Wheelspin3DSlot::DesignerFields() {
    static const auto table = Engine::FieldTable(&UniversalTheoreticalItemVisualizer::DesignerFields())
                                  .Field("canvas", &Wheelspin3DSlot::canvas)
                                  .Field("rend", &Wheelspin3DSlot::rend)
                                  .Field("spikeRend", &Wheelspin3DSlot::spikeRend)
                                  .Field("rarityMesh", &Wheelspin3DSlot::rarityMesh)
                                  .Field("noneRarityMaterial", &Wheelspin3DSlot::noneRarityMaterial)
                                  .Field("commonRarityMaterial", &Wheelspin3DSlot::commonRarityMaterial)
                                  .Field("rareRarityMaterial", &Wheelspin3DSlot::rareRarityMaterial)
                                  .Field("epicRarityMaterial", &Wheelspin3DSlot::epicRarityMaterial)
                                  .Field("legendaryRarityMaterial", &Wheelspin3DSlot::legendaryRarityMaterial)
                                  .Field("enableOn2D", &Wheelspin3DSlot::enableOn2D)
                                  .Field("enableOn3D", &Wheelspin3DSlot::enableOn3D)
                                  .Field("enableOnEmpty", &Wheelspin3DSlot::enableOnEmpty)
                                  .Field("chestTemplates", &Wheelspin3DSlot::chestTemplates)
                                  .Field("heroRigPoses", &Wheelspin3DSlot::heroRigPoses)
                                  .Field("wheelspinSize", &Wheelspin3DSlot::wheelspinSize)
                                  .Field("spawnPoint", &Wheelspin3DSlot::spawnPoint)
                                  .Field("spawnHeroScale", &Wheelspin3DSlot::spawnHeroScale)
                                  .Field("evenColor", &Wheelspin3DSlot::evenColor)
                                  .Field("oddColor", &Wheelspin3DSlot::oddColor)
                                  .Field("useSelectedColor", &Wheelspin3DSlot::useSelectedColor)
                                  .Field("selectedColor", &Wheelspin3DSlot::selectedColor)
                                  .Field("spikeMaterial", &Wheelspin3DSlot::spikeMaterial)
                                  .Field("spikeActiveMaterial", &Wheelspin3DSlot::spikeActiveMaterial)
                                  .Field("highlightItemIds", &Wheelspin3DSlot::highlightItemIds)
                                  .Field("highlightItemClasses", &Wheelspin3DSlot::highlightItemClasses)
                                  .Field("highlightItemTemplate", &Wheelspin3DSlot::highlightItemTemplate);
    return table;
}

// These classes must match the spawn branches in SetTarget. The last branch there takes whatever
// is left as a weapon skin, so a class added here needs a branch of its own.
bool Wheelspin3DSlot::IsModelPrize(const std::string& itemClass) {
    return itemClass == "hero" || itemClass == "costume" || itemClass == "chest" ||
           itemClass == "paint_weapon" || itemClass == "paint_weapon_skin";
}

// Needs the scene's slot list to be complete, as both the index and the width come from it. With
// eight slots the width is 45 degrees, so slot 2 covers 67.5 to 112.5 and is turned to 270. Slot 0
// is centred on zero and covers -22.5 to 22.5, so its lower bound is negative.
void Wheelspin3DSlot::Init(Wheelspin3DScene* scene) {
    scene_ = scene;
    const auto& all = scene->Slots;
    const auto found =
        std::find_if(all.begin(), all.end(), [this](const auto& ref) { return ref.Get() == this; });
    // A slot missing from the list is treated as slot 0, and the count is held at 1 or more so
    // that the division below is valid.
    index_ = found == all.end() ? 0 : static_cast<int>(found - all.begin());
    const int count = std::max(static_cast<int>(all.size()), 1);
    const float width = 360.0f / static_cast<float>(count);
    bounds = {width * static_cast<float>(index_) - width / 2.0f,
              width * static_cast<float>(index_) + width / 2.0f};
    transform()->SetLocalEulerAngles({0.0f, 360.0f - width * static_cast<float>(index_), 0.0f});
}

// The camera is looked up once per slot; enabling the slot again leaves the canvas and the look-at
// target as they are.
void Wheelspin3DSlot::OnEnable() {
    if (cameraSet_) {
        return;
    }
    cameraSet_ = true;
    Engine::Camera* camera = nullptr;
    // The first camera found under the hierarchy's root is taken, which is the wheel's own when
    // the slot sits inside the scene.
    for (Engine::Camera* candidate :
         transform()->root()->gameObject()->GetComponentsInChildren<Engine::Camera>()) {
        camera = candidate;
        break;
    }
    if (Engine::UI::Canvas* ownCanvas = canvas.Get(); ownCanvas != nullptr && camera != nullptr) {
        ownCanvas->SetWorldCamera(camera);
    }
    if (auto* look = gameObject()->GetComponentInChildren<Components::LookAtTarget>(true);
        look != nullptr && camera != nullptr) {
        look->target = camera->transform();
    }
}

// Blends the surface towards the selected colour while the wheel points at this slot and back to
// its default colour otherwise. The steps differ, so a slot lights up faster than it fades: a
// colour distance of 1 takes four updates at 0.25 but about ten at 0.1.
void Wheelspin3DSlot::Update() {
    Engine::MeshRenderer* surface = rend.Get();
    const Wheelspin3DScene* owner = scene_.Get();
    if (!useSelectedColor || surface == nullptr || owner == nullptr || surface->sharedMaterial() == nullptr) {
        return;
    }
    const bool selected = owner->wheel && owner->wheel->Slot() == index_;
    const auto material = surface->material();
    material->SetColor(
        MoveTowards(material->color(), selected ? selectedColor : defaultColor, selected ? 0.25f : 0.1f));
}

// Settings override the designer's colours one by one. Each text is parsed into a temporary, so a
// blank or unreadable one keeps the colour the slot already had.
void Wheelspin3DSlot::ApplyColours() {
    const auto& settings = Networking::Title::Settings::Wheelspin();
    if (settings.HasNonDefaultValue()) {
        Engine::Color parsed;
        if (!settings.Value.oddSlotColor.empty() &&
            Engine::UI::RichText::ParseColor(settings.Value.oddSlotColor, parsed)) {
            oddColor = parsed;
        }
        if (!settings.Value.evenSlotColor.empty() &&
            Engine::UI::RichText::ParseColor(settings.Value.evenSlotColor, parsed)) {
            evenColor = parsed;
        }
        if (!settings.Value.selectedSlotColor.empty() &&
            Engine::UI::RichText::ParseColor(settings.Value.selectedSlotColor, parsed)) {
            selectedColor = parsed;
            // A selected colour from the settings also turns on the blending in Update, even if
            // the designer left it off.
            useSelectedColor = true;
        }
    }
    const int count = scene_ ? static_cast<int>(scene_->Slots.size()) : 0;
    // Slots alternate by index, but on a wheel with an odd count the last slot meets slot 0 and
    // both indices are even. With seven slots, slot 6 therefore takes the odd colour, which sets
    // it apart from slot 0 at the price of matching slot 5.
    const bool lastOfOdd = count % 2 == 1 && index_ == count - 1;
    defaultColor = lastOfOdd || index_ % 2 == 1 ? oddColor : evenColor;
    if (Engine::MeshRenderer* surface = rend.Get();
        surface != nullptr && surface->sharedMaterial() != nullptr) {
        // Sets the default colour at once, without blending. If the slot is selected, Update moves
        // it back towards the selected colour.
        surface->material()->SetColor(defaultColor);
    }
}

// No item means an empty slot. The scene's Refresh calls this for all its slots again and again,
// so repeating the same prize must not rebuild its model.
void Wheelspin3DSlot::SetTarget(std::optional<TheoreticalItem> item) {
    const bool model = item && IsModelPrize(item->itemClass);
    if (Engine::UI::Canvas* ownCanvas = canvas.Get()) {
        ownCanvas->gameObject()->SetActive(item && !model);
    }
    const auto show = [](const std::vector<Engine::Ref<Engine::Transform>>& list, bool shown) {
        for (const auto& ref : list) {
            if (Engine::Transform* t = ref.Get()) {
                t->gameObject()->SetActive(shown);
            }
        }
    };
    // Exactly one of the three conditions holds, so a transform placed in just one of the lists is
    // visible in that state alone.
    show(enableOn3D, model);
    show(enableOn2D, item && !model);
    show(enableOnEmpty, !item);
    if (item && rarityMesh) {
        // A rarity without a case below keeps this material. An empty slot skips the whole block
        // and keeps the material it had.
        Engine::MaterialAsset* material = noneRarityMaterial.Get();
        switch (Lumio::Shared::Models::SharedCatalog::GetRarity(*item)) {
        case Rarity::Common:
            material = commonRarityMaterial.Get();
            break;
        case Rarity::Rare:
            material = rareRarityMaterial.Get();
            break;
        case Rarity::Epic:
            material = epicRarityMaterial.Get();
            break;
        case Rarity::Legendary:
            material = legendaryRarityMaterial.Get();
            break;
        default:
            break;
        }
        SetMaterial(rarityMesh.Get(), material);
    }
    ApplyColours();
    if (!item) {
        DestroySpawned();
        UniversalTheoreticalItemVisualizer::SetTarget(std::nullopt);
        return;
    }
    if (model) {
        SetCount(static_cast<float>(item->amount));
        // `Target` still describes the previous prize here, because the base SetTarget runs
        // further down. When the id is the same, the model stays and the count alone is updated;
        // moving the base call above this test would stop new models from being spawned.
        if (!Target || Target->id != item->id) {
            DestroySpawned();
            if (item->itemClass == "hero") {
                SpawnHero(item->id);
            } else if (item->itemClass == "costume") {
                SpawnCostume(item->id);
            } else if (item->itemClass == "chest") {
                SpawnChest(item->id);
            } else if (item->itemClass == "paint_weapon") {
                SpawnPaintWeapon(item->id);
            } else {
                SpawnPaintWeaponSkin(item->id);
            }
        }
    } else {
        // A flat prize has no model, so one left from the previous prize is removed.
        DestroySpawned();
    }
    // Copied out first, since the item is moved away on the next line and the highlight test still
    // needs the id.
    const std::string id = item->id;
    UniversalTheoreticalItemVisualizer::SetTarget(std::move(item));
    const std::string itemClass(Lumio::Shared::Models::GD::ItemClass::ExtractFromId(id));
    // Either a listed class or a listed id is enough for the highlight; an empty id is never
    // highlighted.
    SetHighlighted(!id.empty() && (std::find(highlightItemClasses.begin(), highlightItemClasses.end(),
                                             itemClass) != highlightItemClasses.end() ||
                                   std::find(highlightItemIds.begin(), highlightItemIds.end(), id) !=
                                       highlightItemIds.end()));
}

// The highlight is created the first time it is needed and afterwards merely switched on and off.
// Without a template there is nothing to show and the call does nothing.
void Wheelspin3DSlot::SetHighlighted(bool on) {
    if (on) {
        if (!highlight && highlightItemTemplate) {
            highlight = Engine::Instantiate(highlightItemTemplate.Get(), transform());
            highlight->transform()->SetLocalPositionAndRotation(spawnPoint, Engine::Quaternion::identity);
        }
        if (highlight) {
            highlight->gameObject()->SetActive(true);
        }
    } else if (highlight) {
        highlight->gameObject()->SetActive(false);
    }
}

// Ends the slot's hold on its current model. References whose object is already gone are passed
// over.
void Wheelspin3DSlot::DestroySpawned() {
    for (const auto& ref : spawnedObjects) {
        if (Engine::GameObject* spawned = ref.Get()) {
            Engine::Object::Destroy(spawned);
        }
    }
    spawnedObjects.clear();
    // A skin model still loading belongs to the prize being replaced.
    pendingSkin_ = {};
}

// Reduces a playable character to a posed mesh: it copies the template, strips everything that
// acts, moves the mesh and its bones directly under the slot and throws the rest away. Returns
// null when there is no template or no skinned mesh in it, and SpawnCostume then adds no costume.
Engine::SkinnedMeshRenderer* Wheelspin3DSlot::SpawnHero(const std::string& heroId) {
    Engine::GameObject* prefab = Gameplay::Prefabs::GetCharacter<Engine::GameObject>(heroId);
    if (prefab == nullptr) {
        Engine::Debug::LogError("No character template for hero " + heroId);
        return nullptr;
    }
    // Set inactive before copying, so that the copy starts inactive too and its match behaviours
    // do not start before they are stripped.
    prefab->SetActive(false);
    Engine::GameObject* copy = Engine::Instantiate(prefab, transform());
    auto* renderer = copy->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
    if (renderer == nullptr) {
        Engine::Object::DestroyImmediate(copy);
        Engine::Debug::LogError("No skinned mesh in the character template of " + heroId);
        return nullptr;
    }
    StripBehaviours(copy);
    for (Engine::Collider* collider : copy->GetComponentsInChildren<Engine::Collider>(true)) {
        Engine::Object::DestroyImmediate(collider);
    }
    for (Engine::Rigidbody* body : copy->GetComponentsInChildren<Engine::Rigidbody>(true)) {
        Engine::Object::DestroyImmediate(body);
    }
    Engine::Transform* rootBone = renderer->rootBone();
    renderer->gameObject()->SetLayer(Engine::LayerMask::NameToLayer("Dynamic"));
    // The mesh moves under the slot and the bones under the mesh before the copy is destroyed. In
    // the other order both would be destroyed along with it.
    renderer->transform()->SetParent(transform(), false);
    if (rootBone != nullptr) {
        rootBone->SetParent(renderer->transform(), false);
    }
    // When the mesh sits on the copy's top object, that object is the model itself and must be
    // kept.
    if (copy != renderer->gameObject()) {
        Engine::Object::DestroyImmediate(copy);
    }
    // Raises the model so that the bottom of its bounds rests on the spawn point. With a centre at
    // 0.9, an extent of 1 and a scale of 2, the bottom lies 0.2 below the origin, and (1 - 0.9) *
    // 2 lifts it by the same 0.2.
    const auto& local = renderer->localBounds();
    renderer->transform()->SetLocalPositionAndRotation(
        {spawnPoint.x, spawnPoint.y + (local.extents.y - local.center.y) * spawnHeroScale, spawnPoint.z},
        Engine::Quaternion::identity);
    // The bone kept its old local placement when it changed parents, so it is reset to sit exactly
    // on the mesh.
    if (rootBone != nullptr) {
        rootBone->SetLocalPositionAndRotation(Engine::Vector3::zero, Engine::Quaternion::identity);
    }
    renderer->transform()->SetLocalScale(Engine::Vector3::one * spawnHeroScale);
    renderer->gameObject()->SetName(heroId);
    if (rootBone != nullptr) {
        if (Engine::Transform* anchor = FindBelow(rootBone, "anchor_bone")) {
            Engine::Object::DestroyImmediate(anchor->gameObject());
        }
        // A pose made for this hero wins. Otherwise the first pose with an empty hero id serves as
        // the general one, which is why the list is searched twice. Without either, the error is
        // logged and the hero still appears, unposed.
        const Character::RigPose* pose = nullptr;
        for (const auto& ref : heroRigPoses) {
            if (ref && ref->heroId == heroId) {
                pose = ref.Get();
                break;
            }
        }
        if (pose == nullptr) {
            for (const auto& ref : heroRigPoses) {
                if (ref && ref->heroId.empty()) {
                    pose = ref.Get();
                    break;
                }
            }
        }
        if (pose != nullptr) {
            pose->ApplyTo(*rootBone);
        } else {
            Engine::Debug::LogError("Unable to find the rig pose for hero: " + heroId);
        }
    }
    // Activated only after stripping, placing and posing, so the half-built model is never seen.
    renderer->gameObject()->SetActive(true);
    spawnedObjects.emplace_back(renderer->gameObject());
    Character::CostumeCreator::InstantiateDefault(renderer->transform(), heroId);
    return renderer;
}

// A costume is worn by its own hero, so that hero is spawned first, with its default look, and the
// costume is then requested for it.
void Wheelspin3DSlot::SpawnCostume(const std::string& costumeId) {
    // The cast gives null both for a missing entry and for properties of another kind, so one test
    // covers the two.
    const auto properties = std::dynamic_pointer_cast<const Lumio::Shared::Models::CostumeProperties>(
        Lumio::Shared::Models::SharedCatalog::GetProperties(costumeId, "costume"));
    if (properties == nullptr) {
        Engine::Debug::LogError("No catalog entry for costume " + costumeId);
        return;
    }
    if (Engine::SkinnedMeshRenderer* hero = SpawnHero(properties->customData.heroId)) {
        Character::CostumeCreator::InstantiateAsync(hero->transform(), costumeId);
    }
}

// Finds the template by looking for the chest id inside the path, ignoring case: "chest_gold"
// matches "Props/Chest_Gold_Big". The first match that loads is used, so the order of the list
// matters when one id is part of another.
void Wheelspin3DSlot::SpawnChest(const std::string& chestId) {
    const std::string wanted = Lower(chestId);
    for (const std::string& path : chestTemplates) {
        if (path.empty() || Lower(path).find(wanted) == std::string::npos) {
            continue;
        }
        Engine::GameObject* prefab = Engine::Resources::Load<Engine::GameObject>(path);
        // A matching path that does not load passes the search on to the next one; the error
        // appears only when the list is used up.
        if (prefab == nullptr) {
            continue;
        }
        Engine::GameObject* chest = Engine::Instantiate(prefab, transform());
        chest->transform()->SetLocalPositionAndRotation(spawnPoint, Engine::Quaternion::identity);
        chest->SetName(chestId);
        spawnedObjects.emplace_back(chest);
        return;
    }
    Engine::Debug::LogError("Chest prefab is not found " + chestId);
}

// The weapon is added to the spawned list before it is prepared, so the next prize removes it like
// any other model.
void Wheelspin3DSlot::SpawnPaintWeapon(const std::string& paintWeaponId) {
    auto* weapon =
        Gameplay::Presentation::ShowcaseWeaponCreator::InstantiateDefault(transform(), paintWeaponId);
    if (weapon == nullptr) {
        return;
    }
    weapon->gameObject()->SetName(paintWeaponId);
    spawnedObjects.emplace_back(weapon->gameObject());
    PrepareWeapon(weapon->gameObject());
}

// The model arrives later, so the slot remembers the handle of its latest request. DestroySpawned
// resets that handle, which is how a late model is recognised as no longer wanted.
void Wheelspin3DSlot::SpawnPaintWeaponSkin(const std::string& paintWeaponSkinId) {
    pendingSkin_ =
        Gameplay::Presentation::ShowcaseWeaponCreator::InstantiateAsync(transform(), paintWeaponSkinId);
    if (!pendingSkin_.IsValid()) {
        return;
    }
    // The slot can be destroyed while the model loads, for instance when the scene rebuilds its
    // slots. The callback therefore holds a reference it can test, along with its own copy of the
    // handle to compare.
    Engine::Ref<Wheelspin3DSlot> self = this;
    const auto handle = pendingSkin_;
    pendingSkin_.Completed(Engine::Action<const Engine::ContentHandle<Engine::Ref<Engine::GameObject>>&>(
        [self, handle,
         paintWeaponSkinId](const Engine::ContentHandle<Engine::Ref<Engine::GameObject>>& done) {
            Engine::GameObject* model = done.Result().Get();
            if (model == nullptr) {
                return;
            }
            Wheelspin3DSlot* slot = self.Get();
            // The slot went, or moved on to another prize while the model loaded: the model is not shown.
            if (slot == nullptr || !(slot->pendingSkin_ == handle) || !slot->Target ||
                slot->Target->id != paintWeaponSkinId) {
                Engine::Object::Destroy(model);
                return;
            }
            // The request is finished, so the handle is dropped. From the next lines on the slot
            // owns the model through its spawned list; until then nothing but this callback could
            // destroy it.
            slot->pendingSkin_ = {};
            model->SetName(paintWeaponSkinId);
            slot->spawnedObjects.emplace_back(model);
            slot->PrepareWeapon(model);
        }));
}

// Turns a weapon into a display piece that stands on the spawn point: it removes the tank,
// measures and lifts the model, then strips what would act or collide.
void Wheelspin3DSlot::PrepareWeapon(Engine::GameObject* model) {
    Engine::Transform* root = model->transform();
    // The tanks are gathered first and destroyed afterwards, as removing a child at once would
    // shift the indices the loop runs over. They go before the measuring below, so they do not
    // affect the lift.
    std::vector<Engine::GameObject*> tanks;
    for (int i = 0; i < root->childCount(); ++i) {
        const std::string name = Lower(root->GetChild(i)->gameObject()->name());
        // Both words must occur in the child's name, in either order and any case, so "Ink_Tank"
        // and "TankInk" match while "Tank" does not.
        if (name.find("ink") != std::string::npos && name.find("tank") != std::string::npos) {
            tanks.push_back(root->GetChild(i)->gameObject());
        }
    }
    for (Engine::GameObject* tank : tanks) {
        Engine::Object::DestroyImmediate(tank);
    }
    root->SetLocalPositionAndRotation(spawnPoint, Engine::Quaternion::identity);
    // Finds how far the lowest point of the renderers reaches below the pivot. With the pivot at 2
    // and the lowest point at 1.6, the model is raised by 0.4. Starting from 0 means a model that
    // lies wholly above its pivot is not lowered. The model has to be placed at the spawn point
    // first, because the pivot is read from its position there.
    float lift = 0.0f;
    const float pivot = root->position().y;
    for (Engine::Renderer* renderer : model->GetComponentsInChildren<Engine::Renderer>()) {
        lift = std::max(lift, pivot - renderer->bounds().min().y);
    }
    if (lift > 0.0f) {
        root->SetLocalPosition(spawnPoint + Engine::Vector3{0.0f, lift, 0.0f});
    }
    StripBehaviours(model);
    for (Engine::Collider* collider : model->GetComponentsInChildren<Engine::Collider>(true)) {
        Engine::Object::Destroy(collider);
    }
    for (Engine::Rigidbody* body : model->GetComponentsInChildren<Engine::Rigidbody>(true)) {
        Engine::Object::Destroy(body);
    }
}

} // namespace Vorn::Game::Menu
