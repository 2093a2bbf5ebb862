/*
 * Sets up a giver generation service in two steps: AddKind registers a kind with its view template
 * and spawn point, then StartService creates the provider and the service from what has been
 * registered. Keep that order, so that the kinds are there when the service starts. A fixed random
 * seed makes the draws repeat.
 */
#pragma once
// The giver world with a generation service over pooled giver views and
// spawn points in the test scene.
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hunt/givers/GiversGenerationService.h"
#include "hunt/givers/SpawnPoint.h"
#include "hunt/givers/SpawnPointProvider.h"
#include "hunt/views/givers/UnitGiverView.h"
#include "tests/hunt/givers/GiverTestSupport.h"

namespace zorez::givers::testing {

class GenerationWorld : public GiverWorld {
protected:
    using GiverPtr = GiversGenerationService::GiverPtr;

    GenerationWorld() { engine::Random::SetSeed(7); }
    // Disposes the service while the members and the base world it was built from still exist;
    // service is null in a test that did not start it.
    ~GenerationWorld() override {
        if (service)
            service->Dispose();
    }

    GiverData& AddKind(GiverId id, int maxCount, engine::Vector3 home) {
        auto viewTemplate = engine::Engine::CreateTemplate(ToString(id));
        viewTemplate->AddComponent<views::givers::UnitGiverView>();
        // Kept so that a test can still change the template, for example to add an agent before
        // the service starts.
        templates.push_back(viewTemplate);
        GiverData kind;
        kind._maxCount = maxCount;
        kind._health = 10;
        kind._speed = 1.5f;
        kind._view = viewTemplate;
        kind._pickUpId = {resources::PickUpId::Cookie};
        staticData._data.Set(id, kind);
        engine::GameObject* point = Make("Spawn" + ToString(id));
        point->transform()->SetPosition(home);
        spawnPoints.Set(id, engine::Ref<SpawnPoint>(point->AddComponent<SpawnPoint>()));
        // Returns the stored entry, not the local kind, so that changes a test makes reach the
        // data the service is given.
        return *staticData._data.Find(id);
    }
    GiversGenerationService& StartService() {
        provider = std::make_unique<SpawnPointProvider>(spawnPoints);
        service = std::make_unique<GiversGenerationService>(staticData, factory, *provider, currencyService,
                                                            resVisual, currencyStatic, player);
        return *service;
    }
    // The 1000 damage is far above the 10 health AddKind gives, so one call is enough.
    bool Kill(const GiverPtr& giver) { return giver->TakeDamage(1000, bagController, attacker); }

    GiversStaticData staticData;
    std::vector<std::shared_ptr<engine::GameObject>> templates;
    engine::OrderedMap<GiverId, engine::Ref<SpawnPoint>> spawnPoints;
    std::unique_ptr<SpawnPointProvider> provider;
    std::unique_ptr<GiversGenerationService> service;
};

}  // namespace zorez::givers::testing
