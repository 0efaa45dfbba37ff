#pragma once
// A callable that compares equal to itself.
//
// Listener lists remove the last entry equal to the one given, and the task scheduler removes tasks by the
// identity of their action, so the game's one callable type must have an identity: the target it is bound
// to and the function it calls. Two delegates are equal when both match:
//   - Delegate::Bind<&Type::Method>(object): target = object, function = Type::Method;
//   - Delegate::Bind<&function>() or Delegate(&function): no target, function = that function;
//   - Delegate(lambda or functor): the delegate owns a copy; its copies share it and compare equal, while
//     another delegate made from the same lambda expression is a different handler.
// A default-constructed delegate is empty (false in a test) and equal only to other empty delegates.
// Main thread by default; copying a functor-holding delegate across threads is safe (shared, atomic count).
// A delegate bound to a component holds a plain pointer: unsubscribe in the component's OnDestroy.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    /// A plain function pointer; equal to every other delegate of the same function.
    Delegate(R (*function)(Args...)) {
        if (function != nullptr) {
            function_ = function;
            invoke_ = &InvokeFunctionPointer;
        }
    }

    /// A lambda or functor, copied into the delegate.
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_pointer_v<std::decay_t<F>> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, Args...>) Delegate(F&& functor) {
        auto holder = std::make_shared<std::decay_t<F>>(std::forward<F>(functor));
        target_ = holder.get();
        owner_ = std::move(holder);
        invoke_ = &InvokeFunctor<std::decay_t<F>>;
    }

    /// A method of an object; the object must outlive the subscription.
    template <auto Method, class T>
    static Delegate Bind(T* object) {
        Delegate d;
        d.target_ = const_cast<void*>(static_cast<const void*>(object));
        d.invoke_ = &InvokeMethod<Method, T>;
        return d;
    }

    /// A free function fixed at compile time.
    template <auto Function>
    static Delegate Bind() {
        return Delegate(static_cast<R (*)(Args...)>(Function));
    }

    /// Calls the handler; an empty delegate throws std::bad_function_call, as calling nothing is a bug.
    R operator()(Args... args) const {
        if (invoke_ == nullptr) {
            throw std::bad_function_call();
        }
        return invoke_(*this, std::forward<Args>(args)...);
    }

    explicit operator bool() const { return invoke_ != nullptr; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.invoke_ == b.invoke_ && a.target_ == b.target_ && a.function_ == b.function_;
    }

private:
    using Invoker = R (*)(const Delegate&, Args&&...);

    static R InvokeFunctionPointer(const Delegate& self, Args&&... args) {
        return self.function_(std::forward<Args>(args)...);
    }

    template <class F>
    static R InvokeFunctor(const Delegate& self, Args&&... args) {
        return (*static_cast<F*>(self.target_))(std::forward<Args>(args)...);
    }

    template <auto Method, class T>
    static R InvokeMethod(const Delegate& self, Args&&... args) {
        return (static_cast<T*>(self.target_)->*Method)(std::forward<Args>(args)...);
    }

    void* target_ = nullptr;
    R (*function_)(Args...) = nullptr;
    Invoker invoke_ = nullptr;
    std::shared_ptr<void> owner_;
};

/// A delegate without result: the usual event handler.
template <class... Args>
using Action = Delegate<void(Args...)>;

/// A delegate with a result.
template <class R, class... Args>
using Func = Delegate<R(Args...)>;

} // namespace Engine
