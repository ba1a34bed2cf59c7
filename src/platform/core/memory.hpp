#pragma once

namespace tresses {

/// Hands the pages that the heap holds free back to the system, where the allocator can. The heap keeps what
/// it frees for later allocations, and after a load lets go of a scene's pictures and meshes the gaps they
/// leave would stay resident. It takes milliseconds, so it belongs to a frame that loads.
void ReturnFreedMemory();
/// Large blocks, such as a picture's pixels or a mesh's vertices, go back to the system as soon as they are
/// freed. Left to itself the allocator raises that bar to the largest such block freed so far, and then
/// serves blocks below it from the heap, where what a load lets go of stays resident among what stays.
/// For the whole process; once is enough.
void ReturnLargeBlocksWhenFreed();

}  // namespace tresses
