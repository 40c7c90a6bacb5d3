#pragma once

namespace platform {

/// Gives memory that has been freed back to the system, where the allocator would otherwise keep it for later. Worth
/// its moment after a scene has gone, when much has just been freed at once.
void ReturnFreedMemory();

} // namespace platform
