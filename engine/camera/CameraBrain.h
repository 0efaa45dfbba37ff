#pragma once
// On a real camera: takes the live virtual camera's position, rotation and lens (field of view, near and
// far clip) after every rig update.

#include "engine/core/Behaviour.h"

namespace Engine {

class VirtualCamera;

class CameraBrain : public Behaviour {
    ENGINE_TYPE("Engine.CameraBrain")
public:
    CameraBrain() = default;
    ~CameraBrain() override;
    CameraBrain& operator=(const CameraBrain& other) = default;

    /// The enabled virtual camera of highest priority on an active object (latest enabled among equals).
    static VirtualCamera* ActiveVirtualCamera();

    /// Copies the live virtual camera onto this camera (the rig calls it).
    void Apply();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
