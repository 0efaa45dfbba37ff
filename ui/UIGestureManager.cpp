/*
 * Drives the two detector modules each frame and spreads the gestures passed to
 * RaiseOnGestureEvent. OnAwake prepares the modules with this manager before Update ticks them.
 * Listeners and subscribers live in static members, which outlast a scene object, so a reset hook
 * on engine shutdown empties them.
 */
#include "ui/UIGestureManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "foundation/tools/ToolsInvoke.h"
#include "ui/UIGestureListener.h"

#include <algorithm>

namespace Vorn::UI {

namespace {

// Static members are not rebuilt with the scene, so old listeners and subscribers would otherwise
// carry over into the next run.
void ResetStatics() {
    UIGestureManager::Listeners.clear();
    for (auto* event :
         {&UIGestureManager::OnAnyEvent, &UIGestureManager::OnTap, &UIGestureManager::OnLongTap,
          &UIGestureManager::OnBackButtonPressed, &UIGestureManager::OnSwipeUp,
          &UIGestureManager::OnSwipeDown, &UIGestureManager::OnSwipeLeft, &UIGestureManager::OnSwipeRight}) {
        event->Clear();
    }
}

// The local static runs the lambda on the first call only, so ResetStatics is added once however
// often this is called. Both OnAwake and RegisterListener call it, and whichever comes first
// installs the hook.
void HookStaticReset() {
    static const bool hooked = [] {
        Engine::Application::shuttingDown() += Engine::Action<>(&ResetStatics);
        return true;
    }();
    (void)hooked;
}

// Compares the whole value, not single bits: a type that combines two kinds gets null here and
// reaches just the listeners and OnAnyEvent.
const Engine::Event<GestureEvent>* EventOf(GestureType type) {
    switch (type) {
    case GestureType::Tap:
        return &UIGestureManager::OnTap;
    case GestureType::LongTap:
        return &UIGestureManager::OnLongTap;
    case GestureType::BackButtonPressed:
        return &UIGestureManager::OnBackButtonPressed;
    case GestureType::SwipeUp:
        return &UIGestureManager::OnSwipeUp;
    case GestureType::SwipeDown:
        return &UIGestureManager::OnSwipeDown;
    case GestureType::SwipeLeft:
        return &UIGestureManager::OnSwipeLeft;
    case GestureType::SwipeRight:
        return &UIGestureManager::OnSwipeRight;
    default:
        return nullptr;
    }
}

} // namespace

UIGestureManager& UIGestureManager::operator=(const UIGestureManager& other) {
    MonoSingleton::operator=(other);
    detectSwipesOnlyOnRelease = other.detectSwipesOnlyOnRelease;
    swipeMinThreshold = other.swipeMinThreshold;
    return *this;
}

const Engine::FieldTable& UIGestureManager::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("detectSwipesOnlyOnRelease", &UIGestureManager::detectSwipesOnlyOnRelease)
            .Field("swipeMinThreshold", &UIGestureManager::swipeMinThreshold);
    return table;
}

void UIGestureManager::OnAwake() {
    HookStaticReset();
    swipeModule.SetUp(this);
    swipeModule.SetParams(detectSwipesOnlyOnRelease, swipeMinThreshold);
    gestureModule.SetUp(this);
}

void UIGestureManager::Update() {
    swipeModule.Tick();
    gestureModule.Tick();
}

void UIGestureManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    Listeners.clear();
}

void UIGestureManager::RegisterListener(UIGestureListener* listener) {
    HookStaticReset();
    Listeners.emplace_back(listener);
}

// Compares the live pointers and erases one entry. With A, B, A in the list, removing A leaves B,
// A, so a listener registered twice must be unregistered twice.
void UIGestureManager::UnregisterListener(UIGestureListener* listener) {
    const auto found =
        std::find_if(Listeners.begin(), Listeners.end(),
                     [listener](const Engine::Ref<UIGestureListener>& ref) { return ref.Get() == listener; });
    if (found != Listeners.end()) {
        Listeners.erase(found);
    }
}

void UIGestureManager::RaiseOnGestureEvent(const GestureEvent& gesture) {
    // By index: a listener may register, unregister or destroy listeners while it runs.
    for (std::size_t i = Listeners.size(); i-- > 0;) {
        // The list may have shrunk below the index. If five entries drop to two while index 4
        // runs, indices 3 and 2 are skipped and the walk resumes at 1. Entries appended meanwhile
        // lie above the index and are not visited for this gesture.
        if (i >= Listeners.size()) {
            continue;
        }
        UIGestureListener* listener = Listeners[i].Get();
        if (listener == nullptr) {
            // Erasing here moves only the entries above `i`, which the downward walk has already
            // passed, so none is skipped.
            Listeners.erase(Listeners.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Engine::Debug::Guarded([&] { listener->OnGestureEvent(gesture); });
    }
    if (const Engine::Event<GestureEvent>* event = EventOf(gesture.type)) {
        SharedUtility::Tools::SafeInvoke(*event, gesture);
    }
    SharedUtility::Tools::SafeInvoke(OnAnyEvent, gesture);
}

} // namespace Vorn::UI
