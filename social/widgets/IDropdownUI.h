#pragma once
// A dropdown as one of its rows sees it. Main thread.

namespace Vorn::Game::Social {

template <class TValue>
class IDropdownUI {
public:
    /// Chooses the value and closes the list.
    virtual void Select(const TValue& value) = 0;
    virtual bool AreEqual(const TValue& a, const TValue& b) const = 0;

protected:
    ~IDropdownUI() = default;
};

} // namespace Vorn::Game::Social
