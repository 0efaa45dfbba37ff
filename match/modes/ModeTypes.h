#pragma once

#include "match/modes/practice/IPracticeRoomServices.h"

namespace Vorn::Gameplay {

/// The practice room's services as the modes give them: football's ball action. The programs add the
/// Supers' rage check; the paint weapons and the HUD stand in until they arrive.
class PracticeRoomServices : public NoPracticeRoomServices {
public:
    std::unique_ptr<Character::RagdollAction> CreateDartBallAction(Character::Hero& hero) override;
};

/// Registers the component types of every match mode (and the arena objects they use), and installs the
/// practice room's services.
void RegisterModeTypes();

} // namespace Vorn::Gameplay
