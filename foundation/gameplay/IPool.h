#pragma once
// Something that hands out items and takes them back for reuse.

namespace Vorn {

template <class T>
class IPool {
public:
    virtual ~IPool() = default;
    /// A parked item or a new one; the caller activates it.
    virtual T* Get() = 0;
    /// Parks an item for the next Get.
    virtual void Return(T* value) = 0;
};

} // namespace Vorn
