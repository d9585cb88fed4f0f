/*
 * Replaces the program's malloc family and global operator new and delete with hooks that forward
 * to glibc. The allocating hooks first pass through Note, which adds to one total shared by all
 * threads if the calling thread's flag is set; a scope object does nothing but set and clear that
 * flag. The total is never reset, so a caller reads it before and after its scopes and takes the
 * difference.
 */
#include "allocation_counter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// glibc's own allocator under its internal names: the hooks below forward to
// them, so that operator new is not counted twice through malloc.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {

// Counting is open on the thread that opened the scope only.
thread_local bool counting = false;
std::atomic<std::uint64_t> allocations{0};

// Runs before the allocation is tried, so a request that fails counts too, and a realloc counts
// once even if the block stays in place.
void Note() {
    if (counting) {
        // Relaxed order is enough: the atomic add loses no count, and no other data is published
        // through it.
        allocations.fetch_add(1, std::memory_order_relaxed);
    }
}

void* New(std::size_t size) {
    Note();
    // A request for 0 bytes asks for 1, because operator new must return a non-null block where
    // malloc may return null.
    if (void* block = __libc_malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

void* NewAligned(std::size_t size, std::align_val_t alignment) {
    Note();
    if (void* block = __libc_memalign(static_cast<std::size_t>(alignment), size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

} // namespace

namespace vesk::bench {

std::uint64_t CountedAllocations() { return allocations.load(); }

AllocationScope::AllocationScope() { counting = true; }
AllocationScope::~AllocationScope() { counting = false; }

} // namespace vesk::bench

extern "C" {
void* malloc(std::size_t size) noexcept {
    Note();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    Note();
    return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) noexcept {
    Note();
    return __libc_realloc(block, size);
}
void free(void* block) noexcept { __libc_free(block); }
}

void* operator new(std::size_t size) { return New(size); }
void* operator new[](std::size_t size) { return New(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return NewAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return NewAligned(size, alignment); }

// Blocks from __libc_malloc and __libc_memalign are both released by __libc_free, so the forms
// below can ignore size and alignment.
void operator delete(void* block) noexcept { __libc_free(block); }
void operator delete[](void* block) noexcept { __libc_free(block); }
void operator delete(void* block, std::size_t) noexcept { __libc_free(block); }
void operator delete[](void* block, std::size_t) noexcept { __libc_free(block); }
void operator delete(void* block, std::align_val_t) noexcept { __libc_free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { __libc_free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { __libc_free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { __libc_free(block); }
