#pragma once
// Two-dimensional gradient (Perlin) noise, deterministic on every machine: single precision without
// fused operations, our own fixed permutation, so seeded replays agree bit for bit.

namespace Engine {

/// Smooth noise in [0, 1] (0.5 at every integer lattice point), repeating every 256 units on each axis.
/// The raw gradient noise lies in [-1, 1] and is mapped onto [0, 1]; values near the ends are rare.
float PerlinNoise(float x, float y);

} // namespace Engine
