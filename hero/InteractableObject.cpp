/*
 * Gives a physics object its cached references and ids and enters it in the registries of spawned
 * objects. Initialize does the work and may run before waking as well as from Awake, but only a
 * woken object is registered; OnDestroy takes it out again and then tells the listeners. The rest
 * edits the property bits and describes the enums and designer fields by name.
 */
#include "hero/InteractableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/tools/ToolsInvoke.h"

namespace Vorn::PhysicsUtility {

void InteractableObject::Awake() {
    Initialize();
}

// Can be run repeatedly: every cached value is read afresh. The values are snapshots, so a later
// change of parent or an added rigid body does not show in them until they are set again.
void InteractableObject::Initialize() {
    trans = transform();
    Engine::Transform* root = trans->root();
    rootTrans = root;
    rigid = GetComponent<Engine::Rigidbody>();
    // The collider may sit on a child, whereas the rigid body is looked for on this object only.
    coll = gameObject()->GetComponentInChildren<Engine::Collider>(true);
    hasRigidbody = rigid != nullptr;
    hasCollider = coll != nullptr;
    InstanceID = trans->GetInstanceID();
    RootInstanceID = root->GetInstanceID();
    // Zero means no group was chosen, so the object forms a group of its own; a group id set
    // beforehand is kept.
    if (groupId == 0) {
        groupId = InstanceID;
    }
    // Only a woken object is in the registries: one set up before it wakes (a body part of a hero built
    // inactive, as the menu's showcase and pick scenes build theirs) may be destroyed without waking, and so
    // without its destroy hook, which would leave it registered after it is gone.
    if (!HasAwoken()) {
        return;
    }
    Spawned.Add(this);
    // Removing as well as adding lets a repeated call follow a changed category. Only the exact
    // value Body is kept out: Body (8) combined with Prop (4) is 12 and counts as an object.
    if (category == Category::Body) {
        SpawnedObjectsOnly.Remove(this);
    } else {
        SpawnedObjectsOnly.Add(this);
    }
}

void InteractableObject::OnDestroy() {
    // Only our own entries: another component on the same transform may hold the id.
    if (Spawned.Find(transform()) == this) {
        Spawned.Remove(this);
    }
    if (SpawnedObjectsOnly.Find(transform()) == this) {
        SpawnedObjectsOnly.Remove(this);
    }
    // Raised last, so listeners that search the registries no longer find this object there,
    // though the pointer they receive is still valid during the call.
    SharedUtility::Tools::SafeInvoke(OnDestroyed, this);
}

// Sets bits and leaves the others alone: CantHit (16) added to TargetingIgnore (32) gives 48, and
// adding it again changes nothing.
void InteractableObject::AddProperty(Property flag) {
    property = static_cast<Property>(static_cast<std::int32_t>(property) | static_cast<std::int32_t>(flag));
}

// Clears just the given bits: 48 without CantHit (16) is 32. Removing a flag that is not set has
// no effect.
void InteractableObject::RemoveProperty(Property flag) {
    property = static_cast<Property>(static_cast<std::int32_t>(property) & ~static_cast<std::int32_t>(flag));
}

const Engine::EnumTable& DescribeEnum(InteractableObject::Category) {
    static const Engine::EnumTable table{
        {{"Unset", 0}, {"Empty", 2}, {"Prop", 4}, {"Body", 8}, {"Other", 16}}, true};
    return table;
}

const Engine::EnumTable& DescribeEnum(InteractableObject::Priority) {
    static const Engine::EnumTable table{
        {{"Unset", 0}, {"Empty", 2}, {"Low", 4}, {"Medium", 8}, {"High", 16}}, false};
    return table;
}

const Engine::EnumTable& DescribeEnum(InteractableObject::Property) {
    static const Engine::EnumTable table{{{"Unset", 0},
                                          {"Empty", 2},
                                          {"Harmfull", 4},
                                          {"CantGrab", 8},
                                          {"CantHit", 16},
                                          {"TargetingIgnore", 32},
                                          {"NotThrowable", 64}},
                                         true};
    return table;
}

// Each organ has a bit of its own, from Pelvis at 4 to AnchorSphere at 524288, so one value can
// name several organs.
const Engine::EnumTable& DescribeEnum(BodyOrgan) {
    static const Engine::EnumTable table{{{"None", 0},
                                          {"Empty", 2},
                                          {"Pelvis", 4},
                                          {"LeftFemur", 8},
                                          {"LeftKnee", 16},
                                          {"LeftFoot", 32},
                                          {"RightFemur", 64},
                                          {"RightKnee", 128},
                                          {"RightFoot", 256},
                                          {"Middle", 512},
                                          {"Breast", 1024},
                                          {"Head", 2048},
                                          {"LeftShoulder", 4096},
                                          {"LeftArm", 8192},
                                          {"LeftHand", 16384},
                                          {"RightShoulder", 32768},
                                          {"RightArm", 65536},
                                          {"RightHand", 131072},
                                          {"Anchor", 262144},
                                          {"AnchorSphere", 524288}},
                                         true};
    return table;
}

// Organ goes through its getter and setter instead of a member pointer. The references and ids
// that Initialize fills are left out, apart from groupId, which can be chosen by hand.
const Engine::FieldTable& InteractableObject::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("category", &InteractableObject::category)
                                  .Field("priority", &InteractableObject::priority)
                                  .Field("property", &InteractableObject::property)
                                  .Field("radius", &InteractableObject::radius)
                                  .Field("groupId", &InteractableObject::groupId)
                                  .Property("organ", &InteractableObject::Organ, &InteractableObject::SetOrgan);
    return table;
}

} // namespace Vorn::PhysicsUtility
