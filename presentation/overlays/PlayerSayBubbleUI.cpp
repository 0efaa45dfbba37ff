/*
 * Shows a clip or a text in a bubble that scales in and takes the place of the healthy status
 * bars. Say loads its clip asynchronously and SayText shows its text at once, but both set
 * hideTimestamp and end in BecomeVisible if the bubble is not up yet. That starts a single
 * HideRoutine, which waits for the timestamp, brings the bars back and plays the hide tween, whose
 * completion calls Clear. A message that arrives during the wait moves the timestamp instead of
 * starting a second routine. Start builds the two tweens that showing and hiding restart.
 */
#include "presentation/overlays/PlayerSayBubbleUI.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/VideoClip.h"
#include "engine/render/VideoPlayer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/assets/AddressablesExtension.h"
#include "hero/Hero.h"
#include "netplay/NetworkCharacter.h"
#include "presentation/IVideoClipProvider.h"
#include "presentation/overlays/OverlayElements.h"
#include "presentation/overlays/PlayerStatusUI.h"

#include <memory>

namespace Vorn::Gameplay {

using ChatHandler = Engine::Action<std::string>;

// Copies the seven members listed in DesignerFields. References found in Awake and Start, and the
// tweens, are tied to the own object and are not taken over.
PlayerSayBubbleUI& PlayerSayBubbleUI::operator=(const PlayerSayBubbleUI& other) {
    Behaviour::operator=(other);
    saySprite = other.saySprite;
    sayVideo = other.sayVideo;
    sayText = other.sayText;
    duraion = other.duraion;
    animationDuraion = other.animationDuraion;
    defaultSize = other.defaultSize;
    textSize = other.textSize;
    return *this;
}

const Engine::FieldTable& PlayerSayBubbleUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("saySprite", &PlayerSayBubbleUI::saySprite)
                                  .Field("sayVideo", &PlayerSayBubbleUI::sayVideo)
                                  .Field("sayText", &PlayerSayBubbleUI::sayText)
                                  .Field("duraion", &PlayerSayBubbleUI::duraion)
                                  .Field("animationDuraion", &PlayerSayBubbleUI::animationDuraion)
                                  .Field("defaultSize", &PlayerSayBubbleUI::defaultSize)
                                  .Field("textSize", &PlayerSayBubbleUI::textSize);
    return table;
}

void PlayerSayBubbleUI::Awake() {
    Engine::Transform& root = *transform();
    OverlayElements::Bind(saySprite, root, "say_sprite");
    OverlayElements::Bind(sayVideo, root, "say_video");
    OverlayElements::Bind(sayText, root, "say_text");
    statusUI = Engine::Ref<PlayerStatusUI>(GetComponentInParent<PlayerStatusUI>(true));
    canvasGroup = Engine::Ref<Engine::UI::CanvasGroup>(GetComponent<Engine::UI::CanvasGroup>());
    rectTransform = Engine::Ref<Engine::UI::RectTransform>(GetComponent<Engine::UI::RectTransform>());
    // Alpha 0 makes Visible() false, so the first message goes through BecomeVisible.
    if (canvasGroup) {
        canvasGroup->SetAlpha(0.0f);
    }
}

void PlayerSayBubbleUI::Start() {
    Engine::Transform* own = transform();
    own->SetLocalScale(Engine::Vector3::zero);
    const Engine::Ref<Engine::Transform> scaled(own);
    // The tweens hold a checked reference to the transform, so a step that comes after it is gone
    // does nothing.
    const auto scale = [scaled](Engine::Vector3 value) {
        if (scaled) {
            scaled->SetLocalScale(value);
        }
    };
    // Both tweens are built once, paused, and not killed on completion, because each message
    // restarts them.
    showTween = Engine::Tweens::Vector(Engine::Vector3::zero, Engine::Vector3::one, animationDuraion, scale)
                    .SetEase(Engine::Ease::InOutSine)
                    .SetTarget(own)
                    .SetAutoPlay(false)
                    .SetAutoKill(false);
    hideTween = Engine::Tweens::Vector(Engine::Vector3::one, Engine::Vector3::zero, animationDuraion, scale)
                    .SetEase(Engine::Ease::InBack)
                    .OnComplete(Engine::Action<>::Bind<&PlayerSayBubbleUI::Clear>(this))
                    .SetTarget(own)
                    .SetAutoPlay(false)
                    .SetAutoKill(false);
    if (auto* hero = GetComponentInParent<Character::Hero>(true)) {
        character = Engine::Ref<Networking::NetworkCharacter>(hero->Character());
    }
    // A bubble without a hero above it can still belong to a character. With neither, chat is not
    // heard, but Say and SayText still work.
    if (!character) {
        character = Engine::Ref<Networking::NetworkCharacter>(
            GetComponentInParent<Networking::NetworkCharacter>(true));
    }
    if (character) {
        character->OnChatSaid.Add(ChatHandler::Bind<&PlayerSayBubbleUI::OnChatSaid>(this));
    }
}

// The hide tween and the chat event both hold handlers bound to this object, so both must be
// released before it goes. The handler removed has to be bound just as the one added in Start.
void PlayerSayBubbleUI::OnDestroy() {
    showTween.Kill();
    hideTween.Kill();
    if (character) {
        character->OnChatSaid.Remove(ChatHandler::Bind<&PlayerSayBubbleUI::OnChatSaid>(this));
    }
}

void PlayerSayBubbleUI::OnChatSaid(std::string id) {
    Say(id);
}

// The exact comparison works because this class sets the alpha to 0 or 1 and never fades it.
// Without a canvas group the bubble never counts as visible.
bool PlayerSayBubbleUI::Visible() const {
    return canvasGroup && canvasGroup->alpha() == 1.0f;
}

// Leaves alpha, timestamp and hiding_ alone, so a bubble that is up can be emptied and refilled
// without closing.
void PlayerSayBubbleUI::Clear() {
    if (saySprite) {
        saySprite->SetSprite(nullptr);
        OverlayElements::Show(saySprite.Get(), false);
    }
    if (sayVideo) {
        sayVideo->Stop();
        OverlayElements::Show(sayVideo.Get(), false);
    }
    if (sayText) {
        sayText->SetText("");
        OverlayElements::Show(sayText.Get(), false);
    }
}

// Callers set hideTimestamp first; with an old one the routine would find its time already over
// and hide the bubble at once.
void PlayerSayBubbleUI::BecomeVisible() {
    if (canvasGroup) {
        canvasGroup->SetAlpha(1.0f);
    }
    if (statusUI && statusUI->healthyCanvasGroup) {
        statusUI->healthyCanvasGroup->SetAlpha(0.0f);
    }
    // A routine that is still waiting reads the new timestamp by itself; a second one would hide
    // the bubble twice.
    if (!hiding_) {
        StartCoroutine(HideRoutine());
    }
}

// The old content is cleared before the lookup, so an unknown id shows nothing new and leaves the
// elements empty.
void PlayerSayBubbleUI::Say(const std::string& id) {
    Clear();
    IVideoClipProvider& provider = IVideoClipProvider::Get();
    std::optional<SharedUtility::AssetReferenceVideoClip> reference = provider.TryGetReference(id);
    if (!reference.has_value()) {
        Engine::Debug::LogError("Unable to get video clip reference " + id);
        return;
    }
    // A clip without properties of its own plays with the defaults.
    const SharedUtility::VideoClipProperties properties =
        provider.TryGetProperties(id).value_or(SharedUtility::VideoClipProperties{});
    // The load can finish after Say has returned, so the callback keeps its own copy of the
    // properties and a reference it can check. A null asset is dropped as well.
    const Engine::Ref<PlayerSayBubbleUI> self(this);
    SharedUtility::AddressablesExtension::Load(
        *reference,
        Engine::Action<Engine::ContentAssetPtr>([self, properties](Engine::ContentAssetPtr asset) {
            if (!self || asset == nullptr) {
                return;
            }
            PlayerSayBubbleUI& bubble = *self.Get();
            auto clip = std::make_shared<Engine::VideoClip>();
            clip->name = asset->key;
            clip->originalPath = asset->key;
            // A duration above 0 overrides the clip's own length, for example to cut a looping
            // clip off.
            const float showing =
                properties.duration > 0.0f ? properties.duration : static_cast<float>(clip->length());
            if (bubble.rectTransform) {
                bubble.rectTransform->SetSizeDelta(bubble.defaultSize);
            }
            // A clip of 3 s that arrives at time 10 hides at 10 + 3 + 0.15 + 0.2 = 13.35 with the
            // default animation time.
            bubble.hideTimestamp = Engine::Time::time() + showing + bubble.animationDuraion + ClipLinger;
            if (bubble.sayVideo) {
                bubble.sayVideo->SetIsLooping(properties.loop);
                bubble.sayVideo->SetPlaybackSpeed(properties.speed);
                bubble.sayVideo->SetClip(clip);
                OverlayElements::Show(bubble.sayVideo.Get(), true);
                bubble.sayVideo->Play();
            }
            // Each clip pops in anew, even in a bubble that is already up; SayText animates only
            // when the bubble was hidden.
            bubble.showTween.Restart();
            if (!bubble.Visible()) {
                bubble.BecomeVisible();
            }
        }));
}

void PlayerSayBubbleUI::SayText(const std::string& text) {
    Clear();
    // With the defaults a text stays for 2 + 0.15 = 2.15 s; ClipLinger applies to clips alone.
    hideTimestamp = Engine::Time::time() + duraion + animationDuraion;
    if (rectTransform) {
        rectTransform->SetSizeDelta(textSize);
    }
    if (sayText) {
        sayText->SetText(text);
        OverlayElements::Show(sayText.Get(), true);
    }
    if (!Visible()) {
        showTween.Restart();
        BecomeVisible();
    }
}

Engine::Routine PlayerSayBubbleUI::HideRoutine() {
    hiding_ = true;
    // The timestamp is read again every frame, which is how a later message prolongs the wait.
    while (Engine::Time::time() < hideTimestamp) {
        co_await Engine::NextFrame{};
    }
    if (statusUI && statusUI->healthyCanvasGroup) {
        Networking::NetworkCharacter* shown = character.Get();
        // The bars come back only for a healthy hero; in other states they stay hidden. Without a
        // character the hero counts as healthy.
        const bool healthy = shown == nullptr || shown->GetHealthState() == Character::HealthState::Healthy;
        statusUI->healthyCanvasGroup->SetAlpha(healthy ? 1.0f : 0.0f);
    }
    hideTween.Restart();
    // Alpha drops to 0 only after the shrink has played, otherwise the animation would not be
    // seen.
    while (hideTween.IsPlaying()) {
        co_await Engine::NextFrame{};
    }
    if (canvasGroup) {
        canvasGroup->SetAlpha(0.0f);
    }
    // Cleared last, so that the next message starts a routine of its own.
    hiding_ = false;
}

} // namespace Vorn::Gameplay
