#pragma once

/// Registers every scene and template with the running engine, and asks for the boot scene.
void StartGame();
