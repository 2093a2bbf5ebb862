#pragma once
// Something agents steer around while it is enabled: an upright cylinder
// (Capsule) or a box turned with the object, around center (local).
#include "engine/core/Vector3.h"
#include "engine/navigation/ObstacleFootprint.h"
#include "engine/scene/Component.h"

namespace engine {

enum class NavMeshObstacleShape { Capsule, Box };

class NavMeshObstacle : public ComponentOf<NavMeshObstacle> {
public:
    NavMeshObstacleShape shape() const { return _shape; }
    void SetShape(NavMeshObstacleShape shape) { _shape = shape; }
    Vector3 center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    float radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    float height() const { return _height; }
    void SetHeight(float height) { _height = height; }
    Vector3 size() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }

    // Where the obstacle stands now, in the world.
    ObstacleFootprint footprint() const;

    void Deserialize(SceneReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    NavMeshObstacleShape _shape = NavMeshObstacleShape::Capsule;
    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2.f;
    Vector3 _size = Vector3::One();
};

}  // namespace engine
