// Heap measurement shared by the benchmarks.
#pragma once

#include <cstddef>
#include <malloc.h>

// Bytes in use on the heap, large (mmap) blocks included.
inline std::size_t Tas() {
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}
