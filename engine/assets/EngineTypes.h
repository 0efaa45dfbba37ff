#pragma once
// Registers every component and settings asset type of the engine, so that scene and template files can
// name them. Static libraries drop what nothing references: the apps and every test program that reads
// designer files call this once at start (calling it again does nothing).

namespace Engine {

void RegisterEngineTypes();

} // namespace Engine
