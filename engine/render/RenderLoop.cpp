#include "engine/render/RenderLoop.h"

#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderLog.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/VideoPlayer.h"

namespace Engine {

namespace {
void AdvanceAnimators() {
    Animator::AdvanceAll(Time::deltaTime());
}

// An engine reset leaves the presentation state as at start (shader property ids stay: they are names).
void ResetRenderState() {
    NullRenderLog::Clear();
    Screen::Reset();
    RenderTexture::ClearTemporaryPool();
}

void AdvanceEffects() {
    ParticleSystem::SimulateAll(Time::deltaTime(), Time::unscaledDeltaTime());
    TrailRenderer::UpdateAll(Time::time());
    VideoPlayer::AdvanceAll(Time::unscaledDeltaTime());
}
} // namespace

void RenderLoop::EnsureInstalled() {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    PlayerLoop::Add(LoopPoint::BeforeLateUpdate, Action<>(&AdvanceAnimators));
    PlayerLoop::Add(LoopPoint::AfterLateUpdate, Action<>(&AdvanceEffects), 1000);
    PlayerLoop::Add(LoopPoint::Render, Action<>(&RenderLoop::RenderCameras));
    Application::shuttingDown() += Action<>(&ResetRenderState);
}

void RenderLoop::RenderCameras() {
    RenderBackend* backend = RenderBackend::Current();
    if (backend != nullptr) {
        backend->BeginFrame();
    }
    Camera::RenderAll();
    if (backend != nullptr) {
        backend->EndFrame();
    }
}

} // namespace Engine
