#pragma once
// Component and settings types of the designer-file tests: one field of every value kind, a probe that
// logs what it reads when it wakes, and a settings asset with nested records.
#include "engine/assets/TextAsset.h"
#include "engine/core/AssetType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/physics/LayerMask.h"

#include <string>
#include <vector>

namespace Engine::AssetsTests {

enum class Mood : std::int32_t { Calm = 0, Angry = 3 };
inline const EnumTable& DescribeEnum(Mood) {
    static const EnumTable table{{{"Calm", 0}, {"Angry", 3}}, false};
    return table;
}

enum class Perks : std::uint8_t { None = 0, Fast = 1, Strong = 2, Lucky = 4 };
inline const EnumTable& DescribeEnum(Perks) {
    static const EnumTable table{{{"None", 0}, {"Fast", 1}, {"Strong", 2}, {"Lucky", 4}}, true};
    return table;
}

struct SpawnPoint {
    Vector3 position;
    float weight = 1.0f;
    static const FieldTable& DesignerFields() {
        static const auto table =
            FieldTable().Field("position", &SpawnPoint::position).Field("weight", &SpawnPoint::weight);
        return table;
    }
};

class ArenaSettings : public ScriptableObject {
    ENGINE_TYPE("Tests.ArenaSettings")
public:
    float gravity = -9.81f;
    std::vector<SpawnPoint> spawns;
    static const FieldTable& DesignerFields() {
        static const auto table =
            FieldTable().Field("gravity", &ArenaSettings::gravity).Field("spawns", &ArenaSettings::spawns);
        return table;
    }
};

class Everything : public Behaviour {
    ENGINE_TYPE("Tests.Everything")
public:
    bool flag = false;
    std::int32_t count = 0;
    std::uint8_t small = 0;
    std::int64_t big = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    std::string label;
    Mood moodByName = Mood::Calm;
    Mood moodByNumber = Mood::Calm;
    Perks perks = Perks::None;
    Perks perksByNumber = Perks::None;
    Vector2 v2;
    Vector3 v3;
    Vector4 v4;
    Quaternion euler;
    Quaternion raw;
    Color hdr;
    AnimationCurve curve;
    LayerMask mask;
    LayerMask maskByNumber;
    std::vector<std::int32_t> numbers;
    std::vector<std::vector<std::string>> nested;
    SpawnPoint point;
    std::vector<SpawnPoint> points;
    Ref<GameObject> child;
    Ref<Everything> self;
    Ref<ArenaSettings> settings;
    Ref<TextAsset> note;
    Ref<GameObject> prefab;

    static const FieldTable& DesignerFields() {
        static const auto table = FieldTable()
                                      .Field("flag", &Everything::flag)
                                      .Field("count", &Everything::count)
                                      .Field("small", &Everything::small)
                                      .Field("big", &Everything::big)
                                      .Field("ratio", &Everything::ratio)
                                      .Field("precise", &Everything::precise)
                                      .Field("label", &Everything::label)
                                      .Field("moodByName", &Everything::moodByName)
                                      .Field("moodByNumber", &Everything::moodByNumber)
                                      .Field("perks", &Everything::perks)
                                      .Field("perksByNumber", &Everything::perksByNumber)
                                      .Field("v2", &Everything::v2)
                                      .Field("v3", &Everything::v3)
                                      .Field("v4", &Everything::v4)
                                      .Field("euler", &Everything::euler)
                                      .Field("raw", &Everything::raw)
                                      .Field("hdr", &Everything::hdr)
                                      .Field("curve", &Everything::curve)
                                      .Field("mask", &Everything::mask)
                                      .Field("maskByNumber", &Everything::maskByNumber)
                                      .Field("numbers", &Everything::numbers)
                                      .Field("nested", &Everything::nested)
                                      .Field("point", &Everything::point)
                                      .Field("points", &Everything::points)
                                      .Field("child", &Everything::child)
                                      .Field("self", &Everything::self)
                                      .Field("settings", &Everything::settings)
                                      .Field("note", &Everything::note)
                                      .Field("prefab", &Everything::prefab);
        return table;
    }
};

/// Logs "<name> awake <label>" and "<name> enable", and "<name> start"/"<name> destroy".
class Probe : public Behaviour {
    ENGINE_TYPE("Tests.Probe")
public:
    std::string label;
    Ref<GameObject> sibling;
    Ref<ArenaSettings> settings;
    static const FieldTable& DesignerFields() {
        static const auto table = FieldTable()
                                      .Field("label", &Probe::label)
                                      .Field("sibling", &Probe::sibling)
                                      .Field("settings", &Probe::settings);
        return table;
    }

protected:
    void Awake() override { Debug::Log(gameObject()->name() + " awake " + label); }
    void OnEnable() override { Debug::Log(gameObject()->name() + " enable"); }
    void Start() override { Debug::Log(gameObject()->name() + " start"); }
    void OnDestroy() override { Debug::Log(gameObject()->name() + " destroy"); }
};

/// A probe that wakes before every other (the engine's order across the whole scene).
class EarlyProbe : public Probe {
    ENGINE_TYPE("Tests.EarlyProbe")
public:
    static constexpr int ExecutionOrder = -100;
};

/// A component that, like a networked object, is told its scene and object id when a scene file is read.
class SceneProbe : public Behaviour {
    ENGINE_TYPE("Tests.SceneProbe")
public:
    static const FieldTable& DesignerFields() {
        static const auto table =
            FieldTable().OnSceneRead([](Component&, std::string_view scene, std::int64_t id) {
                Debug::Log("scene " + std::string(scene) + " id " + std::to_string(id));
            });
        return table;
    }
};

inline void RegisterTestTypes() {
    ComponentType::Of<Everything>();
    ComponentType::Of<Probe>();
    ComponentType::Of<EarlyProbe>();
    ComponentType::Of<SceneProbe>();
    AssetType::Of<ArenaSettings>();
}

} // namespace Engine::AssetsTests
