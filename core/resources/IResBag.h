#pragma once
// A bag that resources are put into, with the transform on its model where
// items flying into it land.
namespace engine {
class Transform;
}

namespace zorez::resources {

class ResReceiver;

class IResBag {
public:
    virtual ~IResBag() = default;
    virtual ResReceiver& PlayerBag() const = 0;
    virtual engine::Transform* Transform() const = 0;
};

}  // namespace zorez::resources
