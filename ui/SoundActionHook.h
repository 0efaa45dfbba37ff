#pragma once
// The UI elements play their show and hide sounds through the sound layer (ui/sound), which builds on
// this folder: the actions are completed there, and the layer installs the call that runs one.

#include "engine/core/FieldTable.h"

#include <memory>
#include <vector>

namespace Vorn::UI {

class SoundClipAction;

using SoundClipActions = std::vector<std::shared_ptr<SoundClipAction>>;

/// How designer files read a list of sound actions; its entries are described by the sound layer when
/// it registers, and until then an entry in a file is refused as a value of the wrong kind.
const Engine::ValueType& DescribeValue(const SoundClipActions*);

namespace SoundActionHook {
using Invoker = void (*)(SoundClipAction& action);
/// Installed by the sound layer when it registers; until then sounds are skipped.
void Install(Invoker invoker);
/// The sound layer's description of one entry of an action list (see DescribeValue).
void InstallEntryType(const Engine::ValueType& entry);
/// Runs every action in order (empty entries skipped).
void InvokeAll(const SoundClipActions& actions);
} // namespace SoundActionHook

} // namespace Vorn::UI
