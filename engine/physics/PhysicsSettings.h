#pragma once
// The project's physics settings: the 32 layer names and which layers collide, read from
// assets/ProjectSettings.json on first use. Missing or unreadable settings are logged once and the
// built-in table (the five standard layers, everything colliding) is used.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class PhysicsSettings {
public:
    static constexpr int LayerCount = 32;
    static constexpr std::string_view DefaultPath = "assets/ProjectSettings.json";

    /// Replaces the settings with those of a file; false (logged) when it cannot be read.
    static bool Load(const std::string& path);
    /// Parses settings text; false (logged) when it is not valid.
    static bool LoadFromText(std::string_view json, std::string_view origin);
    /// Back to the project's file (read again on next use).
    static void Reset();

    static const std::string& LayerName(int layer);
    static int LayerByName(std::string_view name);
    /// The collision matrix: whether objects on the two layers touch.
    static bool LayersCollide(int a, int b);
    static void SetLayersCollide(int a, int b, bool collide);
    /// The bits of the layers that `layer` collides with.
    static std::uint32_t CollisionMask(int layer);
    /// Changes with every change of the table, so that what was decided by it can be decided again.
    static std::uint32_t Version();
};

} // namespace Engine
