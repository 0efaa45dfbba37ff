#pragma once
// What a member slot tells the voice icon on its object: whose slot it is. The room screen's slot
// implements it (it is built after the voice chat) and calls the icon's UpdateUI when its member changes.

#include <string>

namespace Vorn::Game::Social {

class IVoiceMemberSlot {
public:
    virtual ~IVoiceMemberSlot() = default;
    /// The user id of the slot's member, or empty.
    virtual std::string SlotMemberId() const = 0;
};

} // namespace Vorn::Game::Social
