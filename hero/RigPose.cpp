/*
 * Captures a transform subtree as a flat list of named local values and writes such a list onto
 * another subtree. Both directions use the same depth-first walk, but matching goes by exact name,
 * so the target may have extra, absent or differently nested transforms. Because the values are
 * local, the order in which the nodes are written does not affect the result.
 */
#include "hero/RigPose.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/tools/ToolsNumbers.h"

namespace Vorn::Character {

namespace {

Engine::Vector3 Equalized(const Engine::Vector3& v) {
    using SharedUtility::Tools::Equalize;
    return {Equalize(v.x), Equalize(v.y), Equalize(v.z)};
}

/// The subtree of root, root first, in the engine's depth-first child order.
template <class Node, class Visit>
void DepthFirst(Node& root, Visit&& visit) {
    // The callable is passed down as an lvalue, so one closure serves the whole walk. Node is
    // deduced as const for capturing and as mutable for applying.
    visit(root);
    for (int i = 0; i < root.childCount(); ++i) {
        DepthFirst(*root.GetChild(i), visit);
    }
}

} // namespace

// Position, rotation and scale are all captured whatever the flags say; the flags only decide what
// ApplyTo writes later.
RigPose::Bone::Bone(const Engine::Transform& trans, bool setPosition, bool setRotation, bool setLocalScale)
    : name(trans.gameObject()->name()), setPos(setPosition), pos(Equalized(trans.localPosition())),
      setRot(setRotation), rot(Equalized(trans.localEulerAngles())), setScale(setLocalScale),
      scale(Equalized(trans.localScale())) {}

void RigPose::Bone::ApplyTo(Engine::Transform& trans) const {
    const std::string& other = trans.gameObject()->name();
    // When called from RigPose::ApplyTo the names always agree, since the bone was looked up by
    // this very name; the test matters for direct calls.
    if (other != name) {
        Engine::Debug::LogError("Bone names do not match " + name + " != " + other);
        return;
    }
    if (setPos) {
        trans.SetLocalPosition(pos);
    }
    if (setRot) {
        trans.SetLocalEulerAngles(rot);
    }
    if (setScale) {
        trans.SetLocalScale(scale);
    }
}

void RigPose::CreateFrom(const Engine::Transform& trans, bool setPosition, bool setRotation, bool setScale) {
    // A new capture replaces the earlier one instead of adding to it; heroId is left as it was.
    rig.clear();
    DepthFirst(trans, [&](const Engine::Transform& node) {
        rig.emplace_back(node, setPosition, setRotation, setScale);
    });
}

void RigPose::ApplyTo(Engine::Transform& trans) const {
    DepthFirst(trans, [&](Engine::Transform& node) {
        if (const Bone* bone = GetBone(node.gameObject()->name())) {
            bone->ApplyTo(node);
        }
    });
}

const RigPose::Bone* RigPose::GetBone(std::string_view boneName) const {
    // A linear, case-sensitive search. If two captured transforms are both called "tip", both are
    // stored, but on applying, every "tip" takes the values of the first.
    for (const Bone& bone : rig) {
        if (bone.name == boneName) {
            return &bone;
        }
    }
    return nullptr;
}

const Engine::FieldTable& RigPose::Bone::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("name", &Bone::name)
                                  .Field("setPos", &Bone::setPos)
                                  .Field("pos", &Bone::pos)
                                  .Field("setRot", &Bone::setRot)
                                  .Field("rot", &Bone::rot)
                                  .Field("setScale", &Bone::setScale)
                                  .Field("scale", &Bone::scale);
    return table;
}

const Engine::FieldTable& RigPose::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("heroId", &RigPose::heroId).Field("rig", &RigPose::rig);
    return table;
}

} // namespace Vorn::Character
