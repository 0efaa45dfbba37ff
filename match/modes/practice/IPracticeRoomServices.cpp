/*
 * Hands out the installed room services or one shared do-nothing object, so callers of Get need no
 * null check.
 */
#include "match/modes/practice/IPracticeRoomServices.h"

#include "hero/MovementModule.h"

namespace Vorn::Gameplay {

IPracticeRoomServices& IPracticeRoomServices::Get() {
    static NoPracticeRoomServices none;
    return installed_ != nullptr ? *installed_ : none;
}

std::unique_ptr<Character::RagdollAction> NoPracticeRoomServices::CreateDartBallAction(Character::Hero&) {
    return nullptr;
}

} // namespace Vorn::Gameplay
