/*
 * Keeps an event's handlers in a shared list that is replaced on every change. Subscribing,
 * unsubscribing and clearing all go through `RemoveIf`, which also drops handlers whose owners
 * have died.
 */
#include "engine/base/Event.h"

#include <algorithm>

void EventBase::Unsubscribe(const Object* owner)
{
    RemoveIf([owner](const Handler& handler) { return handler.owner == owner->GetLife(); });
}

void EventBase::Clear()
{
    RemoveIf([](const Handler&) { return true; });
}

bool EventBase::HasSubscribers() const
{
    return handlers && std::ranges::any_of(*handlers, [](const auto& handler) { return handler->owner.IsAlive(); });
}

void EventBase::Add(std::shared_ptr<Handler> handler)
{
    // Drops an earlier copy of the same handler, and leaves `handlers` non-null for the
    // dereference below, even on the first subscription.
    RemoveIf([&](const Handler& other) { return other.owner == handler->owner && other.key == handler->key; });
    Handlers extended = *handlers;
    extended.push_back(std::move(handler));
    handlers = std::make_shared<const Handlers>(std::move(extended));
}

void EventBase::RemoveIf(const std::function<bool(const Handler&)>& unwanted)
{
    Handlers kept = handlers ? *handlers : Handlers();
    for (const auto& handler : kept) {
        if (unwanted(*handler)) {
            // A raise that is under way still holds it.
            handler->owner = {};
        }
    }
    // Takes out both the handlers just cut off and those whose owner has died since.
    std::erase_if(kept, [](const auto& handler) { return !handler->owner.IsAlive(); });
    handlers = std::make_shared<const Handlers>(std::move(kept));
}
