#pragma once

#include "core/pools/ObjectPool.h"

/// The menu scene's pool of the templates in "MenuPrefabs". Its node is a canvas over the menu, so a copy is in
/// interface units whether or not it is given a parent.
class MenuPool : public ObjectPool {
public:
    static inline Ref<MenuPool> Instance;

    void Initialize();

private:
    void OnCreated() override;
    void Store(PoolableObject& copy) override;
};
