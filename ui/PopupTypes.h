#pragma once
// The kinds of popups, the styles of their buttons, and what a popup button needs of its window.

#include "engine/core/FieldTable.h"

#include <cstdint>
#include <string>

namespace Vorn::UI {

/// Window: any number, kept in a list; the others one registered instance per popup class.
enum class PopUpType : std::int32_t { Window = 0, Main = 1, Toast = 2, Notification = 3, Dark = 4 };

enum class ButtonStyle : std::int32_t { Default = 0, Yellow = 1, Green = 2, Red = 3 };

const Engine::EnumTable& DescribeEnum(PopUpType);
const Engine::EnumTable& DescribeEnum(ButtonStyle);
std::string ToString(ButtonStyle style);

class IPopUpWindow {
public:
    virtual ~IPopUpWindow() = default;
    virtual void Open() = 0;
    /// A popup button was clicked: hands the input field's text to its click callback.
    virtual void OnClick() = 0;
    virtual void Close() = 0;
};

} // namespace Vorn::UI
