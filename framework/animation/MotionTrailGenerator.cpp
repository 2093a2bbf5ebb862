/*
 * Runs a fixed pool of mesh copies that circulate through one queue. Awake builds the dummies, and
 * TurnOff puts each of them in the queue. Update counts down to the next spawn, and Spawn takes
 * the front dummy, bakes the current skin pose into its mesh and hands it over to Show. From then
 * on the dummy counts its own life and calls TurnOff, which puts it back at the end of the queue.
 */
#include "framework/animation/MotionTrailGenerator.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"

namespace zorez::animation {

// Only the settings are copied. The queue, the mesh reference, the timer and the on flag start
// fresh, so two generators never hold the same dummies.
MotionTrailGenerator::MotionTrailGenerator(const MotionTrailGenerator& other)
    : ComponentOf(other),
      _material(other._material),
      _rateOverTime(other._rateOverTime),
      _lifeTime(other._lifeTime),
      _capacity(other._capacity) {}

// Material, life time and capacity are read when Awake builds the dummies, so set them before it;
// a new rate takes effect at the next spawn.
void MotionTrailGenerator::Configure(std::string material, float rateOverTime, float lifeTime, int capacity) {
    _material = std::move(material);
    _rateOverTime = rateOverTime;
    _lifeTime = lifeTime;
    _capacity = capacity;
}

void MotionTrailGenerator::Awake() {
    _skinnedMesh = engine::Ref<engine::SkinnedMeshRenderer>(GetComponent<engine::SkinnedMeshRenderer>());
    for (int i = 0; i < _capacity; ++i) {
        engine::GameObject* g =
            engine::Engine::Current().CreateGameObject("MotionTrailDummyMesh", transform());
        g->AddComponent<engine::MeshFilter>()->SetMesh(
            std::make_shared<engine::Mesh>("MotionTrailDummyMesh"));
        g->AddComponent<engine::MeshRenderer>()->SetMaterial(_material);
        auto* dummy = g->AddComponent<DummyMesh>();
        // Must be set before TurnOff below, which destroys a dummy that has no generator and
        // otherwise makes the first queue entry.
        dummy->Generator = engine::Ref<MotionTrailGenerator>(this);
        dummy->LifeTime = _lifeTime;
        dummy->TurnOff();
    }
}

void MotionTrailGenerator::Update() {
    if (!_on)
        return;
    if (_timer < 0.f) {
        // The timer stays below zero while no dummy is idle, so the first Update that finds one
        // back spawns at once.
        if (_queue.empty())
            return;
        Spawn();
        // A rate of 10 restarts the countdown at 0.1 seconds.
        _timer = 1.f / _rateOverTime;
        return;
    }
    _timer -= engine::Time::deltaTime();
}

void MotionTrailGenerator::Spawn() {
    while (!_queue.empty()) {
        DummyMesh* dummy = _queue.front().get();
        _queue.pop_front();
        // A dummy destroyed while queued is dropped and the next one is tried.
        if (dummy == nullptr)
            continue;
        if (engine::SkinnedMeshRenderer* skin = _skinnedMesh.get())
            if (engine::MeshFilter* filter = dummy->meshFilter(); filter && filter->mesh())
                skin->BakeMesh(*filter->mesh());
        engine::Transform* t = dummy->transform();
        // Placed exactly on the generator first; Show then detaches it with its world pose kept,
        // so the image stays behind as the unit moves on.
        t->SetParent(transform(), false);
        t->SetLocalPosition(engine::Vector3::Zero());
        t->SetLocalRotation(engine::Quaternion::Identity());
        dummy->Show(dummy->LifeTime);
        return;
    }
}

void MotionTrailGenerator::Deserialize(engine::SceneReader& reader) {
    _material = reader.String("material", _material);
    _rateOverTime = reader.Float("rateOverTime", _rateOverTime);
    // Update divides by the rate, so zero must not get through.
    if (_rateOverTime <= 0.f) {
        reader.Error("rateOverTime", "must be above 0; 10 is used");
        _rateOverTime = 10.f;
    }
    _lifeTime = reader.Float("lifeTime", _lifeTime);
    _capacity = std::max(0, reader.Int("capacity", _capacity));
}

void MotionTrailGenerator::DummyMesh::Awake() {
    _meshRenderer = engine::Ref<engine::MeshRenderer>(GetComponent<engine::MeshRenderer>());
    _meshFilter = engine::Ref<engine::MeshFilter>(GetComponent<engine::MeshFilter>());
}

void MotionTrailGenerator::DummyMesh::Show(float lifeTime) {
    _timer = lifeTime;
    transform()->SetParent(nullptr, true);
    gameObject()->SetActive(true);
}

void MotionTrailGenerator::DummyMesh::Update() {
    _timer -= engine::Time::deltaTime();
    if (_timer < 0.f)
        TurnOff();
}

// A shown dummy sits outside the generator's hierarchy and can outlive it, hence the check.
void MotionTrailGenerator::DummyMesh::TurnOff() {
    MotionTrailGenerator* generator = Generator.get();
    if (generator == nullptr) {
        // Its generator is gone: nothing will show it again.
        engine::Engine::Current().Destroy(gameObject());
        return;
    }
    transform()->SetParent(generator->transform(), true);
    generator->_queue.emplace_back(this);
    gameObject()->SetActive(false);
}

}  // namespace zorez::animation
