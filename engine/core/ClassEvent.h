#pragma once
// A class-wide event: a static member or function-local static that listeners from any world subscribe to.
// Every one of them is emptied when the engine shuts down, so a listener never outlives the world that added
// it, and a test that resets the engine starts with no listener an earlier test left behind.

#include "engine/core/Event.h"

namespace Engine {

namespace ClassEvents {
/// Empties every class-wide event alive now (the engine's shutdown calls it). Main thread only.
void ClearAll();

namespace Detail {
using ClearFunction = void (*)(void*);
void Register(void* event, ClearFunction clear);
void Unregister(void* event);
} // namespace Detail
} // namespace ClassEvents

template <class... Args>
class ClassEvent : public Event<Args...> {
public:
    ClassEvent() { ClassEvents::Detail::Register(this, &ClearOne); }
    ~ClassEvent() { ClassEvents::Detail::Unregister(this); }
    ClassEvent(const ClassEvent&) = delete;
    ClassEvent& operator=(const ClassEvent&) = delete;

private:
    static void ClearOne(void* event) { static_cast<ClassEvent*>(event)->Clear(); }
};

} // namespace Engine
