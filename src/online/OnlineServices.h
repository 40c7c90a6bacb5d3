#pragma once

class Node;

/// Gives every outside service that lacks one its local provider, and adds the game's side of each. The node must
/// last for the whole run, and this must come before anything that reports to them.
void AddOnlineServices(Node& lasting);
