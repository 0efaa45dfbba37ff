#pragma once
// Whether the main menu's manager exists: the menu sets it when its manager wakes and clears it when it
// goes; actions that need the menu wait for it. Main thread.

namespace Vorn::Networking {

class MenuPresence {
public:
    MenuPresence() = delete;

    static inline bool MenuManagerExists = false;
};

} // namespace Vorn::Networking
