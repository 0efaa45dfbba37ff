#pragma once
// The phone's on-screen keyboard: opened pre-filled, it is visible until the player finishes (Done),
// cancels, or it loses focus (another keyboard opened, or the platform closed it). Without a device the
// platform layer or a test drives it with TypeText, Finish, Cancel and LoseFocus. A plain shared value; one
// keyboard is open at a time. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine::UI {

class TouchScreenKeyboard {
public:
    enum class Status : std::int32_t { Visible = 0, Done = 1, Canceled = 2, LostFocus = 3 };
    enum class KeyboardType : std::int32_t {
        Default = 0,
        ASCIICapable = 1,
        NumbersAndPunctuation = 2,
        URL = 3,
        NumberPad = 4,
        PhonePad = 5,
        NamePhonePad = 6,
        EmailAddress = 7
    };

    /// Opens a keyboard holding `text`; one already open loses focus.
    static std::shared_ptr<TouchScreenKeyboard> Open(std::string text,
                                                     KeyboardType type = KeyboardType::Default);
    /// Whether a keyboard is open and visible.
    static bool visible();
    /// The keyboard open now, or null.
    static std::shared_ptr<TouchScreenKeyboard> current();
    /// Closes any open keyboard as lost focus (tests, engine resets).
    static void CloseAll();

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    KeyboardType type() const { return type_; }
    Status status() const { return status_; }
    bool active() const { return status_ == Status::Visible; }
    /// Hides it as lost focus.
    void SetActive(bool active);

    // The player's actions (platform layer, tests); nothing once closed.
    void TypeText(std::string_view typed);
    void Finish() { Close(Status::Done); }
    void Cancel() { Close(Status::Canceled); }
    void LoseFocus() { Close(Status::LostFocus); }

private:
    void Close(Status status);

    std::string text_;
    KeyboardType type_ = KeyboardType::Default;
    Status status_ = Status::Visible;
};

} // namespace Engine::UI
