#pragma once
// A behaviour that writes every hook it receives into a shared journal, for order tests.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine::Testing {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public Behaviour {
    ENGINE_TYPE("Tests.Recorder")
public:
    std::string label; // defaults to the object's name
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onUpdate;

    std::string Label() const { return label.empty() ? name() : label; }

protected:
    void Note(const char* hook) { Journal().push_back(Label() + "." + hook); }
    void Awake() override {
        Note("Awake");
        if (onAwake) {
            onAwake(*this);
        }
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        Journal().push_back(Label() + ".FixedUpdate@" + std::to_string(Time::frameCount()));
    }
    void Update() override {
        Note("Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

} // namespace Engine::Testing
