#pragma once
// What a component tells the layout about the size it wants along each axis. The layout asks every
// component of an object that has it (enabled ones only) and takes, per property, the value of the
// highest priority that gives one (negative means "no value").

namespace Engine::UI {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    /// Called bottom-up before the sizes along an axis are read (horizontal first, then vertical).
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}

    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const = 0;
};

} // namespace Engine::UI
