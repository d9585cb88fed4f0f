// Counts heap allocations made while a scope is open. The counting hooks
// replace the global operator new family and malloc, calloc and realloc for
// the whole program, shared libraries included, so an allocation made by any
// code that runs inside the scope is seen.
#pragma once

#include <cstdint>

namespace vesk::bench {

// Allocations counted so far in open scopes.
std::uint64_t CountedAllocations();

// Opens counting on the calling thread for its lifetime. Scopes do not nest.
class AllocationScope {
public:
    AllocationScope();
    ~AllocationScope();
    AllocationScope(const AllocationScope&) = delete;
    AllocationScope& operator=(const AllocationScope&) = delete;
};

} // namespace vesk::bench
