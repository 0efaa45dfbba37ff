#include "ui/SoundActionHook.h"

namespace Vorn::UI {

namespace {
SoundActionHook::Invoker installed = nullptr;

/// An entry of an action list, pointed to by the list's description and changed in place when the
/// sound layer describes it: until then a record of no fields, so that an entry in a file is refused.
Engine::ValueType& EntryType() {
    static Engine::ValueType type = [] {
        Engine::ValueType t;
        t.kind = Engine::ValueKind::Record;
        t.name = "sound action (sound layer not registered)";
        t.record = &Engine::FieldTable::None();
        return t;
    }();
    return type;
}

const Engine::ValueType& ListType() {
    static const Engine::ValueType type = [] {
        Engine::ValueType t;
        t.kind = Engine::ValueKind::List;
        t.name = "list";
        t.element = &EntryType();
        t.resize = [](void* slot, std::size_t count) { static_cast<SoundClipActions*>(slot)->resize(count); };
        t.at = [](void* slot, std::size_t index) -> void* {
            return &(*static_cast<SoundClipActions*>(slot))[index];
        };
        return t;
    }();
    return type;
}
} // namespace

const Engine::ValueType& DescribeValue(const SoundClipActions*) {
    return ListType();
}

namespace SoundActionHook {

void InstallEntryType(const Engine::ValueType& entry) {
    EntryType() = entry;
}

void Install(Invoker invoker) {
    installed = invoker;
}

void InvokeAll(const SoundClipActions& actions) {
    if (installed == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (SoundClipAction* action = actions[i].get()) {
            installed(*action);
        }
    }
}

} // namespace SoundActionHook

} // namespace Vorn::UI
