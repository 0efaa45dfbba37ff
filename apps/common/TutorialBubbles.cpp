/*
 * Adapts the tutorial's speech boxes to the interface through which the first-time steps speak. A
 * step asks for a bubble by anchor, and MonologBubbles finds the box through the scene's manager
 * and points that anchor's lasting MonologBubble at it. The bubble then forwards each call for as
 * long as the box exists.
 */
#include "apps/common/TutorialBubbles.h"

#include "engine/core/Ref.h"
#include "missions/ftue/ITutorialMonologs.h"
#include "missions/tutorial/TutorialMonolog.h"
#include "missions/tutorial/TutorialMonologManager.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace Vorn::Apps {

namespace {

using Gameplay::Tutorial::TutorialMonolog;
using Gameplay::Tutorial::TutorialMonologManager;

/// One speech box, held weakly: the canvas it is on goes with a despawn or the scene.
class MonologBubble final : public Gameplay::FTUE::ITutorialMonologBubble {
public:
    // Resolved anew in each method, so a call made after the box is gone does nothing instead of
    // reaching a dead object.
    Engine::Ref<TutorialMonolog> box;

    void Stop() override {
        if (TutorialMonolog* monolog = box.Get()) {
            monolog->Stop();
        }
    }
    void Clear() override {
        if (TutorialMonolog* monolog = box.Get()) {
            monolog->Clear();
        }
    }
    void SetAvatar(const std::shared_ptr<Engine::Sprite>& avatar) override {
        if (TutorialMonolog* monolog = box.Get()) {
            monolog->SetAvatar(avatar);
        }
    }
    void UseNextButton(bool use) override {
        if (TutorialMonolog* monolog = box.Get()) {
            monolog->UseNextButton(use);
        }
    }
    void QueueText(const std::string& text) override {
        if (TutorialMonolog* monolog = box.Get()) {
            monolog->QueueText(text);
        }
    }
    // With the box gone the callback is dropped without being run, so a step must not rely on it
    // to move on.
    void AddCallback(Engine::Action<> callback) override {
        if (TutorialMonolog* monolog = box.Get()) {
            monolog->AddCallback(std::move(callback));
        }
    }
    void Play() override {
        if (TutorialMonolog* monolog = box.Get()) {
            monolog->Play();
        }
    }
};

class MonologBubbles final : public Gameplay::FTUE::ITutorialMonologs {
public:
    Gameplay::FTUE::ITutorialMonologBubble* Get(const std::string& anchor) override {
        // A scene without a monolog manager has no bubbles: not an error here.
        TutorialMonolog* monolog =
            TutorialMonologManager::HasInstanceCheck() ? TutorialMonologManager::Get(anchor) : nullptr;
        if (monolog == nullptr) {
            return nullptr;
        }
        // The first request for an anchor creates its entry, later ones reuse it. std::map does
        // not move its entries, so pointers handed out earlier stay valid as anchors are added.
        MonologBubble& bubble = bubbles_[anchor];
        // Set on every request, because the same anchor may have a new box by now; earlier holders
        // of this bubble then speak through the new box too.
        bubble.box = monolog;
        return &bubble;
    }
    void Despawn() override {
        if (TutorialMonologManager::HasInstanceCheck()) {
            TutorialMonologManager::Inst()->Despawn();
        }
    }

private:
    std::map<std::string, MonologBubble> bubbles_;
};

} // namespace

void InstallTutorialBubbles() {
    static MonologBubbles bubbles;
    Gameplay::FTUE::ITutorialMonologs::Install(&bubbles);
}

} // namespace Vorn::Apps
