#include "ui/SoundActionHook.h"

namespace Vorn::UI::SoundActionHook {

namespace {
Invoker installed = nullptr;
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

} // namespace Vorn::UI::SoundActionHook
