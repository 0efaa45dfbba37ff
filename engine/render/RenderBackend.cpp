#include "engine/render/RenderBackend.h"

namespace Engine {

namespace {
RenderBackend*& Installed() {
    static RenderBackend* backend = nullptr;
    return backend;
}
} // namespace

RenderBackend* RenderBackend::Current() {
    return Installed();
}

void RenderBackend::Install(RenderBackend* backend) {
    Installed() = backend;
}

} // namespace Engine
