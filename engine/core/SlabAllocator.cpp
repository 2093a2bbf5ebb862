#include "engine/core/SlabAllocator.h"

#include <array>

namespace engine::detail {
namespace {
constexpr std::size_t kGrain = 16;
// Larger objects are few enough for the plain allocator.
constexpr std::size_t kLargestBlock = 2048;
constexpr std::size_t kSlabBytes = 256 * 1024;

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
    if (_free != nullptr) {
        FreeBlock* block = _free;
        _free = block->next;
        return block;
    }
    if (_slabNext == _slabEnd) AddSlab();
    void* block = _slabNext;
    _slabNext += _blockSize;
    return block;
}

void SlabPool::Deallocate(void* block) {
    Guard guard(_busy);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = _free;
    _free = freed;
}

void SlabPool::AddSlab() {
    const std::size_t count = kSlabBytes / _blockSize;
    _slabNext = static_cast<char*>(::operator new(count * _blockSize));
    _slabEnd = _slabNext + count * _blockSize;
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
