#pragma once
// The mirror clone: a press Super that puts a bot-driven copy of its hero on free ground beside it. The
// copies' player records (kept out of the match's player list) are made once at the Super's start, up to
// maxCloneCount per player counting those an earlier hero of the player made; each use gives one free
// record a character in the owner's pose and motion, and its bot mirrors the owner's input. A use with
// no free record is refused at no cost. The records outlive the Super and the owner's hero. Main thread.

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "hero/IMatchForHero.h"
#include "supers/SuperpowerBase.h"
#include "supers/spawning/MirrorCloneProperties.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class FieldTable;
}

namespace Vorn::Networking {
class IPlayerData;
class NetworkCharacter;
} // namespace Vorn::Networking

namespace Vorn::Character {
class BodyPart;
}

namespace Vorn::Gameplay {
class AI_BehaviourBase;
class PlayerData;
} // namespace Vorn::Gameplay

namespace Vorn::Gameplay::Super {

class MirrorCloneController;

class MirrorClone : public SuperpowerBase, public Character::IMatchEventListener {
    ENGINE_TYPE("Vorn.Gameplay.Super.MirrorClone")
public:
    /// Candidate offsets, in the owner's pelvis frame, in the order they are tried.
    static const std::array<Engine::Vector3, 8> TrySpawnPoints;

    MirrorClone() = default;
    /// A copy takes the synchronised values and the record template.
    MirrorClone& operator=(const MirrorClone& other);

    static const Engine::FieldTable& DesignerFields();

    /// Every live clone controller whose owner is this hero's record, in registry order.
    std::vector<MirrorCloneController*> SpawnedControllers();
    /// Authority: gives a character to the first free clone record; false when none is free.
    virtual bool Spawn();
    /// Authority: makes one clone record; none (warning) elsewhere.
    MirrorCloneController* SpawnAIData();

    bool UIReadyToUse() const override;
    void OnPlayerTeamChanged(Networking::IPlayerData* player, std::uint8_t teamId) override;

    /// The clone record's template (a networked object with PlayerData, AI_BackendData, AI_Controller
    /// and MirrorCloneController).
    Engine::Ref<MirrorCloneController> recordEtalon;
    MirrorCloneProperties Props;

protected:
    void Update() override;
    void OnDestroy() override;
    Engine::Routine StartUp() override;

    /// The bot behaviour a new clone record runs.
    virtual std::shared_ptr<AI_BehaviourBase> MakeBehaviour() const;
    PlayerData* OwnerRecord() const;
    /// The first of SpawnedControllers whose record has no character; none when all are out.
    MirrorCloneController* FreeController();
    /// The record's hero, made inactive from its template with its middle at `position`, given the
    /// record's controller id and no Super, then activated and spawned.
    Networking::NetworkCharacter* SpawnCharacter(PlayerData& record, const Engine::Vector3& position,
                                                 const Engine::Quaternion& rotation);
    /// The clone part takes the owner part's place plus the offset, its rotation and its velocities.
    static void SetBodyPartSettings(Character::BodyPart& originalPart, Character::BodyPart& clonedPart,
                                    const Engine::Vector3& positionOffset);

private:
    Engine::Vector3 TargetPoint();

    bool followingTeams_ = false;
};

} // namespace Vorn::Gameplay::Super
