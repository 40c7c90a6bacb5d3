#pragma once

/// What the menu announces on arrival. No check waits for another: each that fires queues its dialog, and the
/// dialog manager shows them in that order.
namespace PopUpChain {

/// After a start or a loss.
void RunShort();
/// After a win, with the checks that mark a step of progress as well.
void RunLong();

} // namespace PopUpChain
