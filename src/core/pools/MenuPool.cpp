/*
 * Fills a pool with the menu's templates, leaving each count to the template's `poolCount`, and
 * switches idle copies off.
 */
#include "core/pools/MenuPool.h"

#include "core/util/RegisterInstance.h"

void MenuPool::Initialize()
{
    Preload("MenuPrefabs");
}

void MenuPool::OnCreated()
{
    RegisterInstance(this);
}

void MenuPool::Store(PoolableObject& copy)
{
    copy.SetActive(false);
}
