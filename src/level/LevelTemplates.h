#pragma once

/// Registers the icons that fly during a level with the game pool.
void RegisterLevelTemplates();
