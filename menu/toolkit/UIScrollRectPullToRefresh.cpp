/*
 * Turns scroll movement and drag state into a refresh request. Start records the rest position and
 * subscribes to the view, whose change events reach Pull through OnValueChanged. Pull first arms
 * when the list is dragged far enough, then fires on a later event once the finger is up. Update
 * only draws the spinner from the state Pull left behind, and EndRefreshing gives scrolling back.
 */
#include "menu/toolkit/UIScrollRectPullToRefresh.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "foundation/tools/Easing.h"
#include "ui/UIVibration.h"

#include <cmath>
#include <exception>

namespace Vorn::Game::Menu {

const Engine::FieldTable& UIScrollRectPullToRefresh::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("m_ScrollRect", &UIScrollRectPullToRefresh::m_ScrollRect)
            .Field("vibration", &UIScrollRectPullToRefresh::vibration)
            .Field("indicatorImage", &UIScrollRectPullToRefresh::indicatorImage)
            .Field("m_PullDistanceRequiredRefresh", &UIScrollRectPullToRefresh::m_PullDistanceRequiredRefresh)
            .Field("indicatorLoadingRotationSpeed",
                   &UIScrollRectPullToRefresh::indicatorLoadingRotationSpeed);
    return table;
}

void UIScrollRectPullToRefresh::Start() {
    Engine::UI::ScrollRect* view = m_ScrollRect.Get();
    if (view == nullptr || view->content() == nullptr) {
        Engine::Debug::LogError("UIScrollRectPullToRefresh: no scroll view content");
        return;
    }
    const Engine::Vector2 anchored = view->content()->anchoredPosition();
    m_InitialPosition = anchored.y;
    // The held position is the rest position lowered by the required distance: from 0 with 150 it
    // is -150.
    m_PositionStop = {anchored.x, m_InitialPosition - m_PullDistanceRequiredRefresh};
    view->onValueChanged().Add(
        Engine::Action<Engine::Vector2>::Bind<&UIScrollRectPullToRefresh::OnValueChanged>(this));
    subscribed_ = true;
}

void UIScrollRectPullToRefresh::OnDestroy() {
    // Start can return before subscribing, so the flag keeps this from removing a handler that was
    // not added.
    if (Engine::UI::ScrollRect* view = m_ScrollRect.Get(); subscribed_ && view != nullptr) {
        view->onValueChanged().Remove(
            Engine::Action<Engine::Vector2>::Bind<&UIScrollRectPullToRefresh::OnValueChanged>(this));
    }
}

void UIScrollRectPullToRefresh::OnBeginDrag(Engine::UI::PointerEventData&) {
    dragging = true;
}

void UIScrollRectPullToRefresh::OnEndDrag(Engine::UI::PointerEventData&) {
    dragging = false;
}

void UIScrollRectPullToRefresh::OnValueChanged(Engine::Vector2) {
    const Engine::UI::ScrollRect* view = m_ScrollRect.Get();
    if (view == nullptr || view->content() == nullptr) {
        return;
    }
    // Positive when the content sits below its rest position; scrolling the other way gives a
    // negative distance and is left out.
    const float distance = m_InitialPosition - view->content()->anchoredPosition().y;
    if (distance < 0.0f) {
        return;
    }
    Pull(distance);
}

void UIScrollRectPullToRefresh::Pull(float distance) {
    m_Progress = distance / m_PullDistanceRequiredRefresh;
    // Being back within one unit of rest ends the refreshing state, even without a call to
    // EndRefreshing.
    if (std::abs(distance) < 1.0f && m_IsRefreshing) {
        m_IsRefreshing = false;
    }
    if (!m_IsPulled) {
        if (m_Progress < 1.0f) {
            return;
        }
        // Only a drag arms the pull, so a list that overshoots by its own momentum asks for
        // nothing.
        if (dragging) {
            m_IsPulled = true;
        }
        m_Progress = 0.0f;
        return;
    }
    if (m_Progress < 1.0f || dragging) {
        return;
    }
    Engine::UI::ScrollRect* view = m_ScrollRect.Get();
    // With vertical scrolling off, the elastic return does not pull the list away from the held
    // position.
    view->SetVertical(false);
    view->content()->SetAnchoredPosition(m_PositionStop);
    // Set before the event, so that a listener calling EndRefreshing straight away has the last
    // word.
    m_IsRefreshing = true;
    try {
        onPullToRefresh.Invoke();
        UI::UIVibration::Vibrate(vibration);
    } catch (const std::exception& error) {
        // An exception from a listener is logged and the pull state below is still reset.
        Engine::Debug::LogException(error);
    }
    m_IsPulled = false;
    m_Progress = 0.0f;
}

void UIScrollRectPullToRefresh::Update() {
    Engine::UI::Image* spinner = indicatorImage.Get();
    if (spinner == nullptr) {
        return;
    }
    Engine::Transform* spin = spinner->transform();
    if (m_IsRefreshing) {
        spin->Rotate({0.0f, 0.0f, indicatorLoadingRotationSpeed * Engine::Time::deltaTime()});
    } else if (dragging) {
        float angle = indicatorPullRotation.Lerp(SharedUtility::EasingFunctions::Cubic::InOut(m_Progress));
        // Folds the angle by one turn into the half-turn range: 270 becomes -90, the same
        // orientation.
        if (angle > 180.0f) {
            angle -= 360.0f;
        } else if (angle < -180.0f) {
            angle += 360.0f;
        }
        spin->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, angle));
    }
}

void UIScrollRectPullToRefresh::EndRefreshing() {
    if (Engine::UI::ScrollRect* view = m_ScrollRect.Get()) {
        view->SetVertical(true);
    }
    m_IsPulled = false;
    m_IsRefreshing = false;
}

} // namespace Vorn::Game::Menu
