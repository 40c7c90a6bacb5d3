#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <utility>

using Action = std::function<void()>;

/// Anything that a `Ref` can watch, and so anything that can own a tween or a subscription.
class Object {
public:
    /// Tells whether one particular object still exists, without touching it.
    class Life {
    public:
        Life() = default;
        bool IsAlive() const { return slot != 0 && generations[slot] == generation; }
        bool operator==(const Life&) const = default;

    private:
        friend class Object;
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
    };

    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Life GetLife() const { return life; }

protected:
    /// Empties every `Ref` now, ahead of the destructors.
    void Expire();

private:
    static inline std::uint32_t* generations = nullptr;
    Life life;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak handle: it reads as empty once its object is destroyed, and using an empty one throws.
/// Keep these in fields and captures; a plain reference or pointer is only good for the current frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object(object), life(object ? object->GetLife() : Object::Life{}) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(static_cast<T*>(&object)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return life.IsAlive() ? object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!life.IsAlive()) {
            ThrowEmptyRef(typeid(T*));
        }
        return object;
    }

private:
    T* object = nullptr;
    Object::Life life;
};

/// Wraps a callback that may come late, such as a network reply, so that it does nothing once `owner` is gone.
template <class Callback>
auto WhileAlive(const Object* owner, Callback callback)
{
    return [life = owner->GetLife(), callback = std::move(callback)]<class... Args>(Args&&... args) mutable {
        if (life.IsAlive()) {
            callback(std::forward<Args>(args)...);
        }
    };
}

/// An action that calls a method of `owner` for as long as it exists.
template <class Owner, class Class>
Action WhileAlive(Owner* owner, void (Class::*method)())
{
    return WhileAlive(owner, [owner, method] { (owner->*method)(); });
}
