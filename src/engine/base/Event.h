#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Ref.h"

#include <cstring>
#include <memory>
#include <vector>

/// The bookkeeping of `Event`, which does not depend on the argument types.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    /// Removes every handler of `owner`. Needed only to stop listening early.
    void Unsubscribe(const Object* owner);
    void Clear();
    bool HasSubscribers() const;

protected:
    /// Tells two handlers of one owner apart: the bytes of a method pointer, or the type of a lambda.
    struct Key {
        const void* words[2] = {};
        bool operator==(const Key&) const = default;
    };

    struct Handler {
        Object::Life owner;
        Key key;
    };

    using Handlers = std::vector<std::shared_ptr<Handler>>;

    void Add(std::shared_ptr<Handler> handler);

    /// Replaced on every change and never edited, so a raise can walk it whatever its handlers do.
    std::shared_ptr<const Handlers> handlers;

private:
    void RemoveIf(const std::function<bool(const Handler&)>& unwanted);
};

/// Synchronous, in subscription order, and safe to raise or change from its own handlers.
/// A subscription ends with its owner, and subscribing the same handler again only moves it to the end.
template <class... Args>
class Event : public EventBase {
public:
    template <std::invocable<Args...> Callback>
    void Subscribe(const Object* owner, Callback callback)
    {
        static char identity;
        Add(std::make_shared<Call>(Call{{owner->GetLife(), {{&identity}}}, std::move(callback)}));
    }

    template <class Owner, class Class, class... Parameters>
    void Subscribe(Owner* owner, void (Class::*method)(Parameters...))
    {
        Key key;
        static_assert(sizeof method <= sizeof key.words);
        std::memcpy(key.words, &method, sizeof method);
        const auto call = [owner, method](Args... args) { (owner->*method)(args...); };
        Add(std::make_shared<Call>(Call{{owner->GetLife(), key}, call}));
    }

    /// Handlers added meanwhile wait for the next raise; those removed meanwhile are skipped.
    void Raise(Args... args) const
    {
        const auto snapshot = handlers;
        if (!snapshot) {
            return;
        }
        for (const auto& handler : *snapshot) {
            if (handler->owner.IsAlive()) {
                Errors::Guard([&] { static_cast<Call&>(*handler).callback(args...); });
            }
        }
    }

private:
    struct Call : Handler {
        std::function<void(Args...)> callback;
    };
};
