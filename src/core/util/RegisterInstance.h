#pragma once

#include "engine/scene/Node.h"

/// What happens when a class that has one `Instance` gets a second.
enum class SecondInstance { REPLACES_FIRST, IS_DESTROYED, IS_IGNORED };

void LogSecondInstance(const std::type_info& classType);

/// Stores a component in its class's `Instance`. Returns false if the rule has turned it away.
template <class T>
bool RegisterInstance(T* component, SecondInstance rule = SecondInstance::REPLACES_FIRST)
{
    if (T::Instance && T::Instance.Get() != component) {
        LogSecondInstance(typeid(T));
        if (rule == SecondInstance::IS_DESTROYED) {
            component->GetNode().Destroy();
        }
        if (rule != SecondInstance::REPLACES_FIRST) {
            return false;
        }
    }
    T::Instance = component;
    return true;
}
