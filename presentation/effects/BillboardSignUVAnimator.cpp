/*
 * Runs one coroutine that walks through the slides and blends the material from one to the next.
 * Begin and Stop control it through the stored handle, Animate does the timing, and Apply writes
 * the blend to the material found by the base class. index names the slide being shown or eased
 * in, and can be set beforehand to choose the first one.
 */
#include "presentation/effects/BillboardSignUVAnimator.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"

namespace Vorn::Gameplay {

const Engine::FieldTable& BillboardSignUVAnimator::UVSlide::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("tiling", &UVSlide::tiling)
                                  .Field("offset", &UVSlide::offset)
                                  .Field("transitionDuration", &UVSlide::transitionDuration)
                                  .Field("duration", &UVSlide::duration)
                                  .Field("color", &UVSlide::color)
                                  .Field("easing", &UVSlide::easing);
    return table;
}

const Engine::FieldTable& BillboardSignUVAnimator::DesignerFields() {
    static const auto table = Engine::FieldTable(&AnimateUVTextureBase::DesignerFields())
                                  .Field("slides", &BillboardSignUVAnimator::slides)
                                  .Field("index", &BillboardSignUVAnimator::index)
                                  .Field("animateOnStart", &BillboardSignUVAnimator::animateOnStart);
    return table;
}

void BillboardSignUVAnimator::Start() {
    if (animateOnStart) {
        Begin();
    }
}

void BillboardSignUVAnimator::Begin() {
    // Stopping first keeps two coroutines from writing to the same material after a second Begin.
    Stop();
    current = StartCoroutine(Animate());
}

void BillboardSignUVAnimator::Stop() {
    StopCoroutine(current);
    current = {};
}

void BillboardSignUVAnimator::Apply(const UVSlide& from, const UVSlide& to, float eased) {
    const auto material = Material();
    if (material == nullptr) {
        return;
    }
    material->SetTextureOffset(textureID, Engine::Vector2::Lerp(from.offset, to.offset, eased));
    material->SetTextureScale(textureID, Engine::Vector2::Lerp(from.tiling, to.tiling, eased));
    material->SetColor(Engine::Color::Lerp(from.color, to.color, eased));
}

int BillboardSignUVAnimator::Wrap(int slide) const {
    const auto count = static_cast<int>(slides.size());
    // The remainder keeps the sign in C++, hence the second step: with 3 slides, -1 gives (-1 + 3)
    // % 3 = 2, and 3 gives 0.
    return ((slide % count) + count) % count;
}

Engine::Routine BillboardSignUVAnimator::Animate() {
    // Slides or an index set right after Begin, in the same frame, are still picked up.
    co_await Engine::NextFrame{};
    if (slides.empty()) {
        co_return;
    }
    index = Wrap(index);
    // Copies, not references, as an edit of the list during a wait could leave a reference
    // dangling. The first slide blends with itself, so it appears without a transition.
    UVSlide from = slides[static_cast<std::size_t>(index)];
    UVSlide to = from;
    while (true) {
        const float start = Engine::Time::time();
        const float transitionEnd = start + to.transitionDuration;
        // With a transition of 0.5 and a duration of 2 the slide holds for 1.5 seconds. A
        // transition longer than the duration still runs to its end and has no hold.
        const float slideEnd = start + to.duration;
        while (Engine::Time::time() < transitionEnd) {
            const float span = transitionEnd - start;
            const float k =
                span > 0.0f ? Engine::Mathf::Clamp01((Engine::Time::time() - start) / span) : 0.0f;
            Apply(from, to, Engine::Mathf::Clamp01(SharedUtility::EasingFunctions::Evaluate(to.easing, k)));
            co_await Engine::NextFrame{};
        }
        // The loop usually ends short of the full blend, so the exact values are written here.
        // With no transition this is the slide's one write.
        Apply(to, to, 1.0f);
        while (Engine::Time::time() < slideEnd) {
            co_await Engine::NextFrame{};
        }
        // The list may have been edited meanwhile.
        if (slides.empty()) {
            co_return;
        }
        // index is wrapped again because the list may have shrunk. From the last of 3 slides, from
        // is slide 2 and to is slide 0.
        from = slides[static_cast<std::size_t>(Wrap(index))];
        index = Wrap(index + 1);
        to = slides[static_cast<std::size_t>(index)];
    }
}

} // namespace Vorn::Gameplay
