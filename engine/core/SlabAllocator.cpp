#include "engine/core/SlabAllocator.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>

namespace engine::detail {
namespace {
constexpr std::size_t kGrain = 16;
// Larger objects are few enough for the plain allocator.
constexpr std::size_t kLargestBlock = 2048;
constexpr std::size_t kSlabBytes = 256 * 1024;
// A pool that has grown this far takes slabs of one huge page each: a pass
// over a hundred thousand objects then reads a few dozen pages, not thousands
// that the address cache cannot hold.
constexpr std::size_t kHugeSlabBytes = 2 * 1024 * 1024;
constexpr std::size_t kSmallSlabs = kHugeSlabBytes / kSlabBytes;

// A slab aligned to a huge page and asked to be backed by one, or nullptr.
char* MapHugeSlab() {
    void* mapped = mmap(nullptr, 2 * kHugeSlabBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kHugeSlabBytes - 1) & ~(kHugeSlabBytes - 1);
    const std::uintptr_t end = start + 2 * kHugeSlabBytes;
    if (aligned > start) munmap(mapped, aligned - start);
    if (end > aligned + kHugeSlabBytes) munmap(reinterpret_cast<void*>(aligned + kHugeSlabBytes), end - aligned - kHugeSlabBytes);
    madvise(reinterpret_cast<void*>(aligned), kHugeSlabBytes, MADV_HUGEPAGE);
    return reinterpret_cast<char*>(aligned);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
}  // namespace

SlabPool* SlabPool::For(std::size_t size, std::size_t align) {
    if (!kPooled || size == 0 || size > kLargestBlock || align > kGrain) return nullptr;
    const std::size_t blocks = (size + kGrain - 1) / kGrain;
    // One pool per size class, made on first use and never freed.
    static std::array<SlabPool*, kLargestBlock / kGrain + 1> pools{};
    static std::atomic_flag busy;
    Guard guard(busy);
    if (pools[blocks] == nullptr) pools[blocks] = new SlabPool(blocks * kGrain);
    return pools[blocks];
}

void* SlabPool::Allocate() {
    Guard guard(_busy);
    if (!_free.empty()) {
        void* block = _free.back();
        _free.pop_back();
        // The next one handed out is written soon: fetch it meanwhile.
        if (!_free.empty()) __builtin_prefetch(_free.back(), 1);
        return block;
    }
    if (_slabNext == _slabEnd) AddSlab();
    void* block = _slabNext;
    _slabNext += _blockSize;
    return block;
}

void SlabPool::Deallocate(void* block) {
    Guard guard(_busy);
    _free.push_back(block);
}

void SlabPool::AddSlab() {
    char* huge = _slabs >= kSmallSlabs ? MapHugeSlab() : nullptr;
    const std::size_t bytes = huge != nullptr ? kHugeSlabBytes : kSlabBytes;
    const std::size_t count = bytes / _blockSize;
    _slabNext = huge != nullptr ? huge : static_cast<char*>(::operator new(count * _blockSize));
    _slabEnd = _slabNext + count * _blockSize;
    ++_slabs;
}

}  // namespace engine::detail

namespace engine {

void* AllocateBlock(std::size_t size) {
    detail::SlabPool* pool = detail::SlabPool::For(size, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    return pool != nullptr ? pool->Allocate() : ::operator new(size);
}

void DeallocateBlock(void* block, std::size_t size) noexcept {
    detail::SlabPool* pool = detail::SlabPool::For(size, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    if (pool != nullptr)
        pool->Deallocate(block);
    else
        ::operator delete(block);
}

}  // namespace engine
