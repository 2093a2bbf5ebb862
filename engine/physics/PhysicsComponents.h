#pragma once
namespace engine {

// Lets scene descriptions name Rigidbody and Collider.
void RegisterPhysicsComponents();

}  // namespace engine
