#pragma once
// A fresh engine with one empty scene for every test, quiet console.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace zorez::testing {

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    engine::Engine& engine() { return *_engine; }
    engine::Scene* scene() { return _scene; }
    // Creates an active object in the test scene.
    engine::GameObject* Make(const std::string& name, engine::Transform* parent = nullptr) {
        return _engine->CreateGameObject(name, parent);
    }

    engine::LogCapture log;

private:
    std::unique_ptr<engine::Engine> _engine;
    engine::Scene* _scene = nullptr;
};

}  // namespace zorez::testing
