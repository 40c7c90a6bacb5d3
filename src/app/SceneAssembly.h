#pragma once

#include "engine/scene/Node.h"

// What each scene is made of. Components are created, and have their first frames, in the order added.

void BuildBootScene(Node& root);
void BuildInitialScene(Node& root);
void BuildMenuScene(Node& root);
void BuildGameScene(Node& root);
