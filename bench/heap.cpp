#include "cost.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <malloc.h>
#include <unistd.h>

// The allocator's own figures count what each thread keeps back for its next blocks, and that swings
// by a tenth of a megabyte with how the driver's threads happen to run; so every block the program
// is given or gives back is counted here, on the way to glibc. A sanitizer brings its own allocator,
// and there the allocator's figure has to do.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

namespace bench {

double heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

} // namespace bench

#else

extern "C" {
void* __libc_malloc(std::size_t size);
void __libc_free(void* block);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
}

namespace {

// Constant-initialised, so that it is ready for the blocks asked for before main.
constinit std::atomic<std::int64_t> held{0};

void* given(void* block) {
    if (block) held.fetch_add(static_cast<std::int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
    return block;
}

void takenBack(void* block) {
    if (block) held.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
}

} // namespace

extern "C" {

void* malloc(std::size_t size) {
    return given(__libc_malloc(size));
}

void free(void* block) {
    takenBack(block);
    __libc_free(block);
}

void* calloc(std::size_t count, std::size_t size) {
    return given(__libc_calloc(count, size));
}

// A block that cannot be moved stays where it was, and is still held.
void* realloc(void* block, std::size_t size) {
    const std::size_t before = block ? malloc_usable_size(block) : 0;
    void* moved = __libc_realloc(block, size);
    if (!moved && block && size > 0) return nullptr;
    held.fetch_sub(static_cast<std::int64_t>(before), std::memory_order_relaxed);
    return given(moved);
}

void* memalign(std::size_t alignment, std::size_t size) {
    return given(__libc_memalign(alignment, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return given(__libc_memalign(alignment, size));
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* aligned = __libc_memalign(alignment, size);
    if (!aligned) return ENOMEM;
    *block = given(aligned);
    return 0;
}

void* valloc(std::size_t size) {
    return given(__libc_valloc(size));
}

void* pvalloc(std::size_t size) {
    return given(__libc_pvalloc(size));
}

} // extern "C"

namespace bench {

double heapInUse() {
    return static_cast<double>(held.load(std::memory_order_relaxed)) / (1 << 20);
}

} // namespace bench

#endif
