#pragma once
// Ready-made objects of the engine's built-in shapes: a mesh filter with the shape's mesh, a mesh renderer
// with the default material and a fitting collider, as the engine's "create primitive" gives them.

#include <cstdint>
#include <memory>

namespace Engine {

class GameObject;
class Mesh;

enum class PrimitiveType : std::int32_t { Sphere = 0 };

/// A new object named after the shape ("Sphere") in the active scene: the shape's mesh of unit size
/// (a sphere of diameter 1), a renderer with "Default-Material" and the collider (radius 0.5).
GameObject* CreatePrimitive(PrimitiveType type);

/// A UV sphere of radius 0.5 around the origin with normals and texture coordinates.
std::shared_ptr<Mesh> CreateSphereMesh(int longitudeSegments = 24, int latitudeSegments = 16);

} // namespace Engine
