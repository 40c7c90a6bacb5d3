/*
 * Resets each registered variable by walking the list that their constructors link, newest first.
 */
#include "engine/base/PerRun.h"

void PerRunBase::ResetAll()
{
    for (PerRunBase* variable = first; variable; variable = variable->next) {
        variable->Reset();
    }
}
