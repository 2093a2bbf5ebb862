#pragma once
#include <exception>

namespace engine {

// Ends an awaited wait by cancellation; the only exception used for control flow.
class OperationCanceledException : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

}  // namespace engine
