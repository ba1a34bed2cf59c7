#pragma once

namespace tresses {

/// Hands the pages that the heap holds free back to the system, where the allocator can. The heap keeps what
/// it frees for later allocations, and after a load lets go of a scene's pictures and meshes the gaps they
/// leave would stay resident. It takes milliseconds, so it belongs to a frame that loads.
void ReturnFreedMemory();

}  // namespace tresses
