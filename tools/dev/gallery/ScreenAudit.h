#pragma once

#include <string>
#include <vector>

/// What is wrong with the screen as it stands: text that overflows its box, and controls that stick out of the screen.
std::vector<std::string> AuditScreen();
