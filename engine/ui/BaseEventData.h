#pragma once
// What an event handler receives: whether a handler has used the event, and the event system.

namespace Engine::UI {

class EventSystem;

struct BaseEventData {
    EventSystem* eventSystem = nullptr;
    bool used = false;

    void Use() { used = true; }
};

} // namespace Engine::UI
