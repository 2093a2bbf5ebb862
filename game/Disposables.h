#pragma once
// The island's disposable services in order of registration. Dispose disposes
// them from the last registered to the first, then lets them go (last first),
// so a service is always disposed and released before those it was built on.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zorez::game {

class Disposables {
public:
    Disposables() = default;
    Disposables(const Disposables&) = delete;
    Disposables& operator=(const Disposables&) = delete;
    ~Disposables() { Dispose(); }

    // Any object with Dispose(); returns it unchanged.
    template <class T>
    std::shared_ptr<T> Register(std::shared_ptr<T> service) {
        T* raw = service.get();
        _entries.push_back({[raw] { raw->Dispose(); }, service});
        return service;
    }

    void Dispose();
    std::size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        std::function<void()> dispose;
        std::shared_ptr<void> keep;
    };
    std::vector<Entry> _entries;
};

}  // namespace zorez::game
