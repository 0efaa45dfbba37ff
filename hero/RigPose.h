#pragma once
// A stored pose of named bones, applied to a display copy of a hero (the reward screens). Authored as an
// asset: the hero kind and, per bone, which of its local position, Euler angles and scale to set.

#include "engine/core/FieldTable.h"
#include "engine/core/ScriptableObject.h"
#include "engine/math/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Transform;
}

namespace Vorn::Character {

class RigPose : public Engine::ScriptableObject {
    ENGINE_TYPE("Vorn.Character.RigPose")
public:
    struct Bone {
        Bone() = default;
        /// The transform's name, the flags and its local values, each snapped by Equalize (values a hair
        /// above a whole number become it).
        Bone(const Engine::Transform& trans, bool setPosition, bool setRotation, bool setLocalScale);

        /// Writes the flagged values; a transform of another name is refused with a log line.
        void ApplyTo(Engine::Transform& trans) const;

        std::string name;
        bool setPos = false;
        Engine::Vector3 pos;
        bool setRot = false;
        /// Local Euler angles in degrees.
        Engine::Vector3 rot;
        bool setScale = false;
        Engine::Vector3 scale = Engine::Vector3::one;

        static const Engine::FieldTable& DesignerFields();
    };

    /// One bone per transform of the subtree (the transform first, inactive ones too, depth first).
    void CreateFrom(const Engine::Transform& trans, bool setPosition, bool setRotation, bool setScale);
    /// Every transform of the subtree that has a bone of its name takes it; the others stay.
    void ApplyTo(Engine::Transform& trans) const;
    /// The first bone of that name, or null.
    const Bone* GetBone(std::string_view boneName) const;

    std::string heroId;
    std::vector<Bone> rig;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Character
