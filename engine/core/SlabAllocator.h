#pragma once
// An allocator for the host's many small objects that a frame walks over
// (game objects, components, tweens). Blocks of one size are cut from large
// slabs in order, so objects made one after another lie side by side and a
// pass over them reads memory in order instead of jumping across the heap;
// a freed block is reused by the next object of that size. The free blocks
// are kept in a list apart, not linked through themselves, so handing one out
// never waits for a block that has left the cache to be read. Under
// AddressSanitizer it is the plain allocator, so a use after free is still
// caught there.
//
// MakeShared<T>(args...) is std::make_shared<T> through it.
#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

// The free blocks and slabs of one block size. Pools live for the whole
// process: objects may be released during static destruction.
class SlabPool {
public:
    // The pool for blocks of this size and alignment, or nullptr when the plain allocator serves it.
    static SlabPool* For(std::size_t size, std::size_t align);

    void* Allocate();
    void Deallocate(void* block);

private:
    explicit SlabPool(std::size_t blockSize) : _blockSize(blockSize) {}
    void AddSlab();

    // Held for a moment around each change, should objects ever be made on two threads.
    class Guard {
    public:
        explicit Guard(std::atomic_flag& flag) : _flag(flag) {
            while (_flag.test_and_set(std::memory_order_acquire)) {
            }
        }
        ~Guard() { _flag.clear(std::memory_order_release); }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        std::atomic_flag& _flag;
    };

    std::size_t _blockSize;
    std::atomic_flag _busy;
    // Last freed last in the list, handed out first.
    std::vector<void*> _free;
    char* _slabNext = nullptr;
    char* _slabEnd = nullptr;
    std::size_t _slabs = 0;
};

}  // namespace detail

template <class T>
class SlabAllocator {
public:
    using value_type = T;

    SlabAllocator() = default;
    template <class U>
    SlabAllocator(const SlabAllocator<U>&) {}

    T* allocate(std::size_t n) {
        detail::SlabPool* pool = n == 1 ? Pool() : nullptr;
        if (pool == nullptr) return std::allocator<T>().allocate(n);
        return static_cast<T*>(pool->Allocate());
    }

    void deallocate(T* p, std::size_t n) {
        detail::SlabPool* pool = n == 1 ? Pool() : nullptr;
        if (pool == nullptr)
            std::allocator<T>().deallocate(p, n);
        else
            pool->Deallocate(p);
    }

    template <class U>
    bool operator==(const SlabAllocator<U>&) const {
        return true;
    }

private:
    static detail::SlabPool* Pool() {
        static detail::SlabPool* const pool = detail::SlabPool::For(sizeof(T), alignof(T));
        return pool;
    }
};

// A block of a size known only when it is asked for (a coroutine's frame),
// from the slabs of that size; give it back with the same size.
void* AllocateBlock(std::size_t size);
void DeallocateBlock(void* block, std::size_t size) noexcept;

// Asks the processor, ahead of a read, for the first `size` bytes of an
// object made with MakeShared and for the counts that sit just before it.
inline void PrefetchShared(const void* object, std::size_t size) {
    const char* at = static_cast<const char*>(object) - 2 * sizeof(void*);
    for (std::size_t offset = 0; offset < size + 2 * sizeof(void*); offset += 64) __builtin_prefetch(at + offset);
}

template <class T, class... A>
std::shared_ptr<T> MakeShared(A&&... args) {
    return std::allocate_shared<T>(SlabAllocator<T>(), std::forward<A>(args)...);
}

}  // namespace engine
