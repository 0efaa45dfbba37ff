/*
 * Turns a JSON bake description and a scene file into the points, normals and tags of paint grids.
 * ReadBakeDescription checks the JSON, and SampleGrid relies on that check for a positive spacing
 * and an ordered box. LoadSceneColliders writes a stripped copy of the scene to a temporary file
 * and has the engine load it. The colliders then reach SampleGrid through the engine's physics
 * state, not through an argument, so a load must come before the first sampling, and one load
 * serves several grids.
 */
#include "apps/paint-grid-baker/GridBaker.h"

#include "engine/assets/SceneFiles.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <unistd.h>

namespace Vorn::Tools::GridBaking {
namespace {

using Gameplay::Painting::PaintGridData;
using Gameplay::Painting::PaintTag;
using Lumio::Utility::Error;
using Lumio::Utility::ErrorKind;
using nlohmann::json;

// How far off a face its free-room checks start, and the probe that finds a face buried in another
// collider (a floor under a solid platform): both far below any spacing a grid uses.
constexpr float ProbeOffset = 0.05f;
// Must stay below ProbeOffset: the sphere then clears the face it is lifted from by 0.05 - 0.02 =
// 0.03. A larger radius would touch that face's own collider and report the face as buried.
constexpr float ProbeRadius = 0.02f;

// Compared exactly with a component's "type". A collider type missing from this set is dropped
// before the load, so rays never meet it.
const std::set<std::string> ColliderTypes{"Engine.BoxCollider", "Engine.CapsuleCollider",
                                          "Engine.MeshCollider", "Engine.SphereCollider"};

Error Invalid(const std::string& message) {
    return Error{ErrorKind::InvalidData, {}, message};
}

// Writes `out` only once all three elements are known to be numbers, since get<float> throws on
// anything else.
bool ReadVector(const json& value, Engine::Vector3& out) {
    if (!value.is_array() || value.size() != 3) {
        return false;
    }
    for (const json& element : value) {
        if (!element.is_number()) {
            return false;
        }
    }
    out = Engine::Vector3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
    return true;
}

// The order of the tests matters: a const json must not be indexed by a missing key, and the
// corners can be compared only after both are read. The comparison is strict, so a box that is
// flat on one axis is refused. On failure `min` may already have been overwritten.
bool ReadBox(const json& entry, Engine::Vector3& min, Engine::Vector3& max) {
    return entry.is_object() && entry.contains("min") && entry.contains("max") &&
           ReadVector(entry["min"], min) && ReadVector(entry["max"], max) && min.x < max.x && min.y < max.y &&
           min.z < max.z;
}

// Both ends are inclusive, so a point on the shared side of two touching tag boxes belongs to
// both.
bool Inside(const Engine::Vector3& point, const Engine::Vector3& min, const Engine::Vector3& max) {
    return point.x >= min.x && point.y >= min.y && point.z >= min.z && point.x <= max.x && point.y <= max.y &&
           point.z <= max.z;
}

// The scene's objects with their transforms and layers and nothing but their colliders.
json CollidersOnly(const json& objects) {
    json kept = json::array();
    for (const json& object : objects) {
        json copy = json::object();
        for (const auto& [key, value] : object.items()) {
            if (key != "components" && key != "children") {
                copy[key] = value;
            }
        }
        json components = json::array();
        for (const json& component : object.value("components", json::array())) {
            if (ColliderTypes.contains(component.value("type", ""))) {
                components.push_back(component);
            }
        }
        // An object without colliders is still kept, only without a components entry, because its
        // transform places the children below it.
        if (!components.empty()) {
            copy["components"] = components;
        }
        if (object.contains("children")) {
            copy["children"] = CollidersOnly(object["children"]);
        }
        kept.push_back(std::move(copy));
    }
    return kept;
}

} // namespace

Lumio::Utility::Result<BakeDescription> ReadBakeDescription(const json& document) {
    if (!document.is_object() || !document.contains("grids") || !document["grids"].is_object()) {
        return Invalid("expected {\"grids\": {<grid object name>: {...}}}");
    }
    BakeDescription description;
    // The default applies only when the key is absent. An empty list stays empty and leaves the
    // caller with no layer to sample.
    for (const json& layer : document.value("layers", json::array({"Environment"}))) {
        if (!layer.is_string()) {
            return Invalid("a layer is a name");
        }
        description.layers.push_back(layer.get<std::string>());
    }
    for (const auto& [name, entry] : document["grids"].items()) {
        GridBake grid;
        grid.name = name;
        if (!ReadBox(entry, grid.min, grid.max)) {
            return Invalid(name + ": a grid needs a box, \"min\" below \"max\" on every axis");
        }
        grid.spacing = entry.value("spacing", grid.spacing);
        grid.maxSlope = entry.value("maxSlope", grid.maxSlope);
        grid.headroom = entry.value("headroom", grid.headroom);
        // The negated comparisons also refuse NaN, which would pass a plain `<= 0`. A slope of 90
        // is excluded because its cosine is about 0, which would let vertical walls count as
        // walkable.
        if (!(grid.spacing > 0.0f) || !(grid.maxSlope >= 0.0f && grid.maxSlope < 90.0f) ||
            grid.headroom < 0.0f) {
            return Invalid(name + ": spacing above 0, maxSlope in [0, 90), headroom 0 or more");
        }
        for (const json& tagEntry : entry.value("tags", json::array())) {
            TagBox box;
            const std::string tag = tagEntry.is_object() ? tagEntry.value("tag", "") : "";
            if (tag == "NoSwim") {
                box.tag = PaintTag::NoSwim;
            } else if (tag == "NoJump") {
                box.tag = PaintTag::NoJump;
            } else {
                return Invalid(name + ": a tag box's tag is NoSwim or NoJump");
            }
            if (!ReadBox(tagEntry, box.min, box.max)) {
                return Invalid(name + ": a tag box needs \"min\" below \"max\" on every axis");
            }
            grid.tags.push_back(box);
        }
        description.grids.push_back(std::move(grid));
    }
    return description;
}

Lumio::Utility::Result<void> LoadSceneColliders(const std::string& sceneName, const std::string& sceneFile) {
    std::ifstream in(sceneFile);
    if (!in) {
        return Error{ErrorKind::IoError, "sceneFile", sceneFile + ": cannot be read"};
    }
    // Parsing without exceptions yields a discarded value on bad JSON, which is not an object and
    // so ends in the error below.
    const json scene = json::parse(in, nullptr, false);
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
        return Invalid(sceneFile + ": not a scene file");
    }
    // The process id keeps runs that bake the same scene at the same time from overwriting each
    // other's file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("paint-grid-baker-" + sceneName + "-" + std::to_string(::getpid()) + ".json");
    {
        // The enclosing block closes the stream, so the whole text is on disk before LoadScene
        // opens the file.
        std::ofstream out(path);
        out << json{{"objects", CollidersOnly(scene["objects"])}}.dump();
        if (!out) {
            return Error{ErrorKind::IoError, {}, path.string() + ": cannot be written"};
        }
    }
    Engine::SceneFiles::AddScene(sceneName, path.string());
    Engine::SceneManager::LoadScene(sceneName);
    std::error_code ignored;
    // The copy is needed only during the load. Failing to delete it does not affect the bake, so
    // the error is dropped.
    std::filesystem::remove(path, ignored);
    if (Engine::SceneManager::GetActiveScene().name() != sceneName) {
        return Invalid(sceneFile + ": its colliders do not load");
    }
    // SampleGrid only queries and never syncs, so the loaded transforms have to reach the physics
    // here.
    Engine::Physics::SyncTransforms();
    return {};
}

PaintGridData SampleGrid(const GridBake& bake, std::int32_t layerMask) {
    constexpr auto triggers = Engine::QueryTriggerInteraction::Ignore;
    // For a unit normal, y is the cosine of its angle from up, so a steeper face has a smaller y.
    // A maxSlope of 45 gives about 0.707.
    const float minUp = std::cos(bake.maxSlope * 3.14159265f / 180.0f);
    const float height = bake.max.y - bake.min.y;
    // Only whole cells get a column: a box 4.7 wide with spacing 1 has 4, and the last 0.7 stays
    // unsampled. A box narrower than one spacing yields an empty grid.
    const int columnsX = static_cast<int>(std::floor((bake.max.x - bake.min.x) / bake.spacing));
    const int columnsZ = static_cast<int>(std::floor((bake.max.z - bake.min.z) / bake.spacing));

    PaintGridData data;
    data.spacing = bake.spacing;
    for (int ix = 0; ix < columnsX; ++ix) {
        for (int iz = 0; iz < columnsZ; ++iz) {
            // Columns at the cells' centres, so faces whose edges lie on the lattice are never grazed.
            const Engine::Vector3 top(bake.min.x + bake.spacing * (static_cast<float>(ix) + 0.5f), bake.max.y,
                                      bake.min.z + bake.spacing * (static_cast<float>(iz) + 0.5f));
            for (const Engine::RaycastHit& hit :
                 Engine::Physics::RaycastAll(top, -Engine::Vector3::up, height, layerMask, triggers)) {
                const Engine::Vector3 normal = Engine::Vector3::Normalize(hit.normal);
                if (normal.y < minUp || !Inside(hit.point, bake.min, bake.max)) {
                    continue;
                }
                // Moves along the normal, not straight up, so the distance to a tilted face stays
                // 0.05. Going up from a 45 degree face would leave only about 0.035.
                const Engine::Vector3 above = hit.point + normal * ProbeOffset;
                if (!Engine::Physics::OverlapSphere(above, ProbeRadius, layerMask, triggers).empty()) {
                    continue;
                }
                // The ray starts ProbeOffset off the face, so that much is taken from its length:
                // a headroom of 0.5 casts 0.45. At or below ProbeOffset no length would be left,
                // and the check is skipped.
                if (bake.headroom > ProbeOffset &&
                    Engine::Physics::Raycast(above, Engine::Vector3::up, bake.headroom - ProbeOffset,
                                             layerMask, triggers)) {
                    continue;
                }
                // Taken before the push, so it is the index of the point about to be added. Points
                // and normals must grow together, because the tags refer to both by this index.
                const auto index = static_cast<std::int32_t>(data.points.size());
                data.points.push_back(hit.point);
                data.normals.push_back(normal);
                // Boxes do not exclude one another: a point in a NoSwim box and a NoJump box gets
                // both tags. A tag that no point takes gets no entry at all.
                for (const TagBox& box : bake.tags) {
                    if (Inside(hit.point, box.min, box.max)) {
                        data.tags[box.tag].insert(index);
                    }
                }
            }
        }
    }
    if (!data.points.empty()) {
        // Starting from the first point, not from zero, keeps the origin out of the bounds when
        // the grid lies away from it. An empty grid skips this, as front() needs an element.
        data.minPos = data.maxPos = data.points.front();
        for (const Engine::Vector3& point : data.points) {
            data.minPos = Engine::Vector3::Min(data.minPos, point);
            data.maxPos = Engine::Vector3::Max(data.maxPos, point);
        }
    }
    return data;
}

} // namespace Vorn::Tools::GridBaking
