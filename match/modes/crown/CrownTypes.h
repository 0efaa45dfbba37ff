#pragma once
// The crown mode at start-up: its component types registered with their designer fields for scene and
// template files, and the hero skins told who wears a live crown (once; again does nothing).

namespace Vorn::Gameplay {

void RegisterCrownTypes();
/// Installs the skins' question "which records wear a live crown" (the crowns spawned in this process).
void InstallCrownWearers();

} // namespace Vorn::Gameplay
