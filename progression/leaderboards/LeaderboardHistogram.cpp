/*
 * Draws the spread of scores on a board as bars with a marker for the local player. The work runs
 * in two steps: Visualize with a source prepares the bars, stores source_, player_ and reversed,
 * and sends the request; Visualize with the response fills the labels and starts the coroutine
 * that animates bars and marker. The second step reads what the first one stored, so it depends on
 * the first having run. Bars are created on first use by Init and afterwards only resized.
 */
#include "progression/leaderboards/LeaderboardHistogram.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/tools/TextUnicode.h"
#include "progression/leaderboards/HistogramLayout.h"
#include "progression/leaderboards/LeaderboardClient.h"
#include "progression/leaderboards/LeaderboardUtility.h"
#include "ui/UIElementBase.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizedText.h"

#include <algorithm>

namespace Vorn::Game::Menu {

namespace {

using Lumio::Shared::Queries::GetLeaderboardHistogramResponse;
using Lumio::Shared::Queries::LeaderboardOrder;

// Works on whole code points, since changing case byte by byte would break characters that take
// several bytes in UTF-8. The loop has no increment of its own: DecodeUtf8 moves pos past the
// character it reads.
std::string UpperCase(std::string_view text) {
    std::string upper;
    for (std::size_t pos = 0; pos < text.size();) {
        SharedUtility::Tools::Detail::AppendUtf8(
            upper,
            SharedUtility::Tools::Detail::ToUpper(SharedUtility::Tools::Detail::DecodeUtf8(text, pos)));
    }
    return upper;
}

void SetHistogramText(const Engine::Ref<UI::LocalizedText>& text, const std::string& value) {
    if (UI::LocalizedText* target = text.Get()) {
        target->SetTextValue(value);
    }
}

// Eases in and out, with each half a cubic curve and both meeting at 0.5. For example, 0.25 gives
// 0.0625, 0.75 gives 0.9375 and 1 gives exactly 1.
float CubicInOut(float k) {
    const float u = 2.0f * k;
    if (u < 1.0f) {
        return 0.5f * u * u * u;
    }
    const float v = u - 2.0f;
    return 0.5f * (v * v * v + 2.0f);
}

} // namespace

const Engine::FieldTable& LeaderboardHistogram::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &LeaderboardHistogram::uiElement)
                                  .Field("playerPosition", &LeaderboardHistogram::playerPosition)
                                  .Field("playerPositionText", &LeaderboardHistogram::playerPositionText)
                                  .Field("barTemplate", &LeaderboardHistogram::barTemplate)
                                  .Field("enableOnLoading", &LeaderboardHistogram::enableOnLoading)
                                  .Field("scoreValues", &LeaderboardHistogram::scoreValues)
                                  .Field("animationDuration", &LeaderboardHistogram::animationDuration)
                                  .Field("xSpacing", &LeaderboardHistogram::xSpacing)
                                  .Field("granularity", &LeaderboardHistogram::granularity)
                                  .Field("leftToRight", &LeaderboardHistogram::leftToRight)
                                  .Field("minBarSizeY", &LeaderboardHistogram::minBarSizeY);
    return table;
}

void LeaderboardHistogram::SetLoading(bool active) {
    for (const auto& object : enableOnLoading) {
        if (Engine::GameObject* target = object.Get()) {
            target->SetActive(active);
        }
    }
}

// Runs its body until bars exist, so calling it on each opening is cheap. Bar width, full height
// and spacing are measured at that moment and later changes to xSpacing or granularity do not move
// the existing bars.
void LeaderboardHistogram::Init() {
    if (!bars.empty()) {
        return;
    }
    Engine::UI::Image* bar = barTemplate.Get();
    if (bar == nullptr) {
        Engine::Debug::LogError("LeaderboardHistogram: no bar template");
        return;
    }
    Engine::UI::RectTransform* templateRect = bar->rectTransform();
    Engine::Transform* areaTransform = bar->transform()->parent();
    auto* area = areaTransform != nullptr
                     ? areaTransform->gameObject()->GetComponent<Engine::UI::RectTransform>()
                     : nullptr;
    // Without a parent rectangle the area counts as zero wide.
    const float areaWidth = area != nullptr ? area->rect().width : 0.0f;
    maxBarSize = {HistogramLayout::BarWidth(areaWidth, xSpacing, granularity), templateRect->rect().height};
    // Init can get here more than once while bars is empty, for instance with a granularity of 0;
    // listening_ keeps OnHide from being added twice.
    if (UI::UIElementBase* element = uiElement.Get(); element != nullptr && !listening_) {
        element->onHideEvents.Add(Engine::Action<>::Bind<&LeaderboardHistogram::OnHide>(this));
        listening_ = true;
    }
    // The template itself stays hidden and serves only as the pattern; each clone is switched on
    // separately below.
    bar->gameObject()->SetActive(false);
    const Engine::Vector2 origin = templateRect->anchoredPosition();
    for (int i = 0; i < granularity; ++i) {
        Engine::GameObject* copy = Engine::Instantiate(bar->gameObject(), areaTransform);
        copy->SetName("bar_" + std::to_string(i));
        auto* image = copy->GetComponent<Engine::UI::Image>();
        // Clones step to the right from the template's place: with origin 10, width 4 and spacing
        // 1, bar 3 stands at 10 + 5 * 3 = 25.
        image->rectTransform()->SetAnchoredPosition(
            {origin.x + (maxBarSize.x + xSpacing) * static_cast<float>(i), origin.y});
        copy->SetActive(true);
        bars.emplace_back(image);
    }
}

void LeaderboardHistogram::OnDestroy() {
    if (listening_) {
        if (UI::UIElementBase* element = uiElement.Get()) {
            element->onHideEvents.Remove(Engine::Action<>::Bind<&LeaderboardHistogram::OnHide>(this));
        }
    }
}

// Ends the loading display for a panel closed before its answer came; the answer itself is dropped
// later by the visibility check.
void LeaderboardHistogram::OnHide() {
    SetLoading(false);
}

void LeaderboardHistogram::Visualize(const Source& source,
                                     const std::optional<Lumio::Shared::Queries::LeaderboardEntry>& player) {
    Init();
    if (UI::UIElementBase* element = uiElement.Get()) {
        element->Show();
    }
    SetLoading(true);
    source_ = source;
    player_ = player;
    // When reversed, the first bucket is drawn at the right end. With leftToRight set this happens
    // for descending boards, without it for ascending ones.
    reversed = leftToRight ? source.order == LeaderboardOrder::Descending
                           : source.order == LeaderboardOrder::Ascending;
    if (Engine::UI::RectTransform* marker = playerPosition.Get()) {
        // Parks the marker at the place used for a player without a rank, so it does not move if
        // none turns up. With a step of 5 and 100 bars that is 500, or 0 when reversed.
        const float x = reversed ? 0.0f : (maxBarSize.x + xSpacing) * static_cast<float>(granularity);
        marker->SetAnchoredPosition({x, marker->anchoredPosition().y});
    }
    SetHistogramText(playerPositionText, "---");
    for (const auto& bar : bars) {
        if (Engine::UI::Image* image = bar.Get()) {
            // Flattens the bars so the previous board's shape is not visible while the new one
            // loads.
            image->rectTransform()->SetSizeDelta({maxBarSize.x, 0.0f});
        }
    }
    LeaderboardClient* client = LeaderboardClient::Inst();
    if (client == nullptr) {
        Engine::Debug::LogError("LeaderboardHistogram: no leaderboard client");
        return;
    }
    auto request = Lumio::Shared::Queries::GetLeaderboardHistogramRequest(source.type, source.name)
                       .SetVersion(source.version)
                       .SetOrder(source.order)
                       .SetGranularity(granularity);
    // The answer may come after this component is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    Engine::Ref<LeaderboardHistogram> self(this);
    client->GetLeaderboardHistogram(source.maxCacheAge, std::move(request),
                                    [self](const GetLeaderboardHistogramResponse& response) {
                                        if (LeaderboardHistogram* histogram = self.Get()) {
                                            histogram->Visualize(response);
                                        }
                                    });
}

void LeaderboardHistogram::Visualize(const GetLeaderboardHistogramResponse& response) {
    // Comes before the visibility check, so the loading objects go off even when the answer is
    // dropped.
    SetLoading(false);
    const UI::UIElementBase* element = uiElement.Get();
    if ((element != nullptr && !element->IsVisible()) || !gameObject()->activeInHierarchy()) {
        return;
    }
    // Two routines running together would write different sizes to the same bars in each frame.
    if (animation_.IsRunning()) {
        StopCoroutine(animation_);
    }
    animation_ = StartCoroutine(VisualizeWithAnimation(response));
    const std::vector<float> scores = response.scores.value_or(std::vector<float>{});
    const std::size_t count = scoreValues.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto value =
            HistogramLayout::AxisLabelValue(i, count, reversed, response.minScore, response.maxScore, scores);
        // Labels appear at once rather than with the animation; a label with no value is blanked,
        // so it does not keep text from an earlier board.
        SetHistogramText(scoreValues[i], value ? LeaderboardUtility::PlainNumber(*value) : std::string());
    }
}

// Takes the response by value because the coroutine goes on over many frames, after the caller's
// reference may have ended.
Engine::Routine LeaderboardHistogram::VisualizeWithAnimation(GetLeaderboardHistogramResponse response) {
    const std::vector<float> scores = response.scores.value_or(std::vector<float>{});
    const std::vector<std::int32_t> granules = response.granules.value_or(std::vector<std::int32_t>{});
    const std::string tag = "<br>" + source_.scoreIconTag;
    // Only the word is put in upper case, before the tag is joined on, so the markup inside the
    // tag stays as written.
    const std::string you = UpperCase(UI::Localization::Translate("You"));
    // A fraction of 1 is the place without a rank, the same spot where the marker was parked.
    float a = 1.0f;
    // With fewer than two boundaries there is nothing to place the player between: the no-rank place.
    if (player_ && player_->rank && player_->score && scores.size() >= 2) {
        a = HistogramLayout::MarkerFraction(*player_->score, scores, source_.order);
        SetHistogramText(playerPositionText, you + tag + LeaderboardUtility::PlainNumber(*player_->score));
    } else {
        SetHistogramText(playerPositionText, you + tag + "---");
    }
    // The empty case is handled first because max_element would return the end iterator, which
    // must not be read. The result is never below 0.
    const std::int32_t largest =
        granules.empty() ? 0 : std::max(0, *std::max_element(granules.begin(), granules.end()));
    Engine::Vector2 start;
    Engine::Vector2 end;
    if (Engine::UI::RectTransform* marker = playerPosition.Get()) {
        start = marker->anchoredPosition();
        // The fraction is mirrored on a reversed axis: with a step of 5 and 100 bars, 0.25 leads
        // to 125, or to 375 when reversed.
        end = {(reversed ? 1.0f - a : a) * (xSpacing + maxBarSize.x) * static_cast<float>(granularity),
               start.y};
    }
    const float begin = Engine::Time::time();
    const float finish = begin + animationDuration;
    co_await Engine::NextFrame{};
    // The answer may hold more or fewer buckets than there are bars; the smaller count keeps both
    // indexes in range.
    const std::size_t shown = std::min(granules.size(), bars.size());
    for (;;) {
        const float now = Engine::Time::time();
        const float t = finish == begin ? 0.0f : std::clamp((now - begin) / (finish - begin), 0.0f, 1.0f);
        const float k = std::clamp(CubicInOut(t), 0.0f, 1.0f);
        for (std::size_t j = 0; j < shown; ++j) {
            // With 100 buckets on a reversed axis, bar 0 shows bucket 99 and bar 99 shows bucket
            // 0.
            const std::size_t bucket = reversed ? granules.size() - 1 - j : j;
            const float target = HistogramLayout::BarTargetHeight(granules[bucket], bucket, granules.size(),
                                                                  largest, minBarSizeY, maxBarSize.y);
            // An empty bar stays at zero height, while the others grow from the minimum height:
            // with a minimum of 2.5 and a target of 42.5, k = 0.5 gives 22.5.
            const float height = target == 0.0f ? 0.0f : minBarSizeY + k * (target - minBarSizeY);
            if (Engine::UI::Image* image = bars[j].Get()) {
                image->rectTransform()->SetSizeDelta({maxBarSize.x, height});
            }
        }
        if (Engine::UI::RectTransform* marker = playerPosition.Get()) {
            marker->SetAnchoredPosition(start + (end - start) * k);
        }
        // Tested after drawing, so the frame with t = 1 puts bars and marker exactly on their
        // targets before the routine ends.
        if (t >= 1.0f) {
            break;
        }
        co_await Engine::NextFrame{};
    }
}

} // namespace Vorn::Game::Menu
