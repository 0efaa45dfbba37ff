#pragma once
// Ready-made objects of the engine's built-in shapes: a mesh filter with the shape's mesh, a mesh renderer
// with the default material and a fitting collider, as the engine's "create primitive" gives them.

#include <cstdint>
#include <memory>
#include <string_view>

namespace Engine {

class GameObject;
class Mesh;

enum class PrimitiveType : std::int32_t { Sphere = 0, Capsule = 1, Cube = 3, Plane = 4 };

/// A new object named after the shape ("Sphere", "Capsule", "Cube", "Plane") in the active scene: the
/// shape's mesh, a renderer with "Default-Material" and the collider that fits it (a sphere of radius
/// 0.5, a capsule of radius 0.5 and height 2, a unit box, a mesh collider of the plane).
GameObject* CreatePrimitive(PrimitiveType type);

/// A UV sphere of radius 0.5 around the origin with normals and texture coordinates.
std::shared_ptr<Mesh> CreateSphereMesh(int longitudeSegments = 24, int latitudeSegments = 16);
/// A cube of side 1 around the origin: four vertices a face, so each face has its own normal.
std::shared_ptr<Mesh> CreateBoxMesh();
/// A capsule along Y of radius 0.5 and height 2 (caps included) around the origin.
std::shared_ptr<Mesh> CreateCapsuleMesh(int longitudeSegments = 24, int capSegments = 8);
/// A 10 x 10 plane in XZ facing +Y, in `segments` x `segments` cells.
std::shared_ptr<Mesh> CreatePlaneMesh(int segments = 10);
/// A new mesh of a built-in shape by its name ("Cube", "Sphere", "Capsule", "Plane"), as scene files
/// name them; null for any other name.
std::shared_ptr<Mesh> CreateBuiltinMesh(std::string_view name);

} // namespace Engine
