#pragma once
// How a nav mesh is built: the agent it is made for and the voxel resolution.
namespace Engine {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    /// The highest step an agent walks up.
    float agentClimb = 0.4f;
    /// The steepest walkable slope, in degrees.
    float agentSlope = 45.0f;
    /// Voxel size on the ground plane; 0 picks a third of the agent radius.
    float cellSize = 0.0f;
    /// Voxel height; 0 picks half the cell size.
    float cellHeight = 0.0f;
    /// Islands smaller than this (square metres) are dropped.
    float minRegionArea = 2.0f;

    float EffectiveCellSize() const { return cellSize > 0.0f ? cellSize : agentRadius / 3.0f; }
    float EffectiveCellHeight() const { return cellHeight > 0.0f ? cellHeight : EffectiveCellSize() * 0.5f; }
};

} // namespace Engine
