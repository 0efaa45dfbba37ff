#pragma once
// The UI elements play their show and hide sounds through the sound layer (ui/sound), which builds on
// this folder: the actions are completed there, and the layer installs the call that runs one.

#include <memory>
#include <vector>

namespace Vorn::UI {

class SoundClipAction;

using SoundClipActions = std::vector<std::shared_ptr<SoundClipAction>>;

namespace SoundActionHook {
using Invoker = void (*)(SoundClipAction& action);
/// Installed by the sound layer when it registers; until then sounds are skipped.
void Install(Invoker invoker);
/// Runs every action in order (empty entries skipped).
void InvokeAll(const SoundClipActions& actions);
} // namespace SoundActionHook

} // namespace Vorn::UI
