#pragma once

#include <functional>
#include <memory>
#include <utility>

class PerRunBase {
public:
    PerRunBase(const PerRunBase&) = delete;
    PerRunBase& operator=(const PerRunBase&) = delete;

    /// The engine calls this when a run ends.
    static void ResetAll();

protected:
    PerRunBase() : next(std::exchange(first, this)) {}
    ~PerRunBase() = default;

private:
    virtual void Reset() = 0;

    static inline PerRunBase* first = nullptr;
    PerRunBase* next;
};

/// A static variable that goes back to its initial value when the engine shuts down, so that tests and tools
/// can start the game again in one process. Every mutable static other than a `Ref` or an `Event` is one.
template <class T>
class PerRun final : public PerRunBase {
public:
    PerRun() = default;
    explicit PerRun(const T& initial) : value(initial), restore([initial](T& value) { value = initial; }) {}

    PerRun& operator=(T newValue)
    {
        value = std::move(newValue);
        return *this;
    }
    operator const T&() const { return value; }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    void Reset() override
    {
        std::destroy_at(&value);
        std::construct_at(&value);
        if (restore) {
            restore(value);
        }
    }

    T value{};
    std::function<void(T&)> restore;
};
