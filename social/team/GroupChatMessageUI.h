#pragma once
// The speech bubble over a member's slot: a text or an emote clip for a while, or the typing mark, which
// never replaces a message that is showing and runs out at its limit. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/assets/AddressableReferences.h"
#include "foundation/assets/UIVideoPlayer.h"
#include "menu/IVideoClipListener.h"
#include "online/ChatMessage.h"
#include "ui/UIElementBase.h"
#include "ui/localization/LocalizedText.h"

#include <limits>
#include <string>

namespace Vorn::Game::Menu {

class GroupChatMessageUI : public Engine::Behaviour, public IVideoClipListener {
    ENGINE_TYPE("Vorn.Game.Menu.GroupChatMessageUI")
public:
    Engine::Ref<UI::UIElementBase> speechElement;
    Engine::Ref<UI::LocalizedText> speechText;
    Engine::Ref<Components::UIVideoPlayer> speechVideo;
    float duration = 3.5f;
    int trimTextLength = 40;
    float speechHideTimestamp = 0.0f;

    GroupChatMessageUI() = default;
    GroupChatMessageUI& operator=(const GroupChatMessageUI& other);

    virtual void OnChatMessage(const Networking::ChatMessage& msg);
    void SayText(const std::string& text);
    void SayVideo(const std::string& id);
    void Show(Networking::ChatMessageType type);
    void StartTyping(float maxDuration);
    void StopTyping();
    void OnSpeechHide();
    void SetVideoClip(std::shared_ptr<Engine::VideoClip> clip) override;

    /// Longer plain texts are cut to `limit` characters and "..."; rich text is never cut.
    static std::string Trim(const std::string& text, int limit);
    bool IsTyping() const { return typing_ && typing_.IsRunning(); }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine Typing();

    Engine::Coroutine typing_;
    Engine::Action<> onHide_;
    std::string pendingVideo_;
    SharedUtility::VideoClipProperties pendingProperties_;
};

} // namespace Vorn::Game::Menu
