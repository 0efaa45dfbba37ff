#pragma once
// A surface texture that painters stamp into. Every live one stands in All(), in creation order, so that
// the game can wipe them all. Without a graphics device nothing is drawn or recorded. Main thread.

#include "engine/core/Behaviour.h"

#include <vector>

namespace Engine {

class PaintableTexture : public Behaviour {
    ENGINE_TYPE("Engine.PaintableTexture")
public:

    /// Every live paintable texture.
    static const std::vector<PaintableTexture*>& All();

    /// Back to the texture's unpainted look.
    void Clear();
    /// Forgets the stored undo states.
    void ClearStates();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Engine
