#include "engine/scene/Object.h"

namespace engine {
namespace {
int NextInstanceId() {
    static int next = 0;
    // Negative like the engine's own scene objects, never 0.
    return --next;
}
}  // namespace

Object::Object() : _instanceId(NextInstanceId()) {}

Object::Object(const Object&) : std::enable_shared_from_this<Object>(), _instanceId(NextInstanceId()) {}

}  // namespace engine
