/*
 * Lets a storage's controller be tested without a scene. Adding to HeldStorageView writes down the
 * call and returns a task from Hold, which stays open until Land completes it, so the test decides
 * when the controller may go on. LineClient pairs a client view with an order and tells how much
 * of it is still open.
 */
#pragma once
// Doubles for a storage's model: a shelf whose flights land when the test
// says so, and clients in line that walk at once.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "production/clients/ClientDataController.h"
#include "production/clients/ILineClient.h"
#include "production/clients/TestClientView.h"
#include "production/storages/IStorageView.h"

namespace zorez::production::testing {

// Records the counts it is shown and holds every flight in until Land().
class HeldStorageView : public IStorageView {
public:
    engine::Vector3 Position() const override { return position; }
    engine::Vector3 Direction() const override { return direction; }
    views::player::StopZoneView* StopZoneView() const override { return stopZoneView; }
    engine::Vector3 ServerPoint() const override { return position; }
    void SetCount(int count) override { shown.push_back(count); }
    engine::Task<> AddCount(int count, IClientResCountView*) override {
        calls.push_back("add " + std::to_string(count));
        return Hold();
    }
    // Removing is never held: the task is complete on return, so it takes no part in Land or
    // InAir.
    engine::Task<> RemoveCount(int count, IClientResCountView*) override {
        calls.push_back("remove " + std::to_string(count));
        return engine::Task<>::CompletedTask();
    }
    // Asks for the position once, at the start, so from keeps the point where the item took off.
    engine::Task<> AddOne(tools::Delegates::GetVector getPosition) override {
        from.push_back(getPosition());
        calls.push_back("add one");
        return Hold();
    }

    // Lands the oldest flights still in the air.
    void Land(int count = 1) {
        // Stops quietly when fewer than count flights are in the air. The index moves on before
        // the result is set, so code resumed by a landing already sees this flight as down.
        for (int i = 0; i < count && landed < flights.size(); ++i) flights[landed++]->TrySetResult();
    }
    int InAir() const { return static_cast<int>(flights.size() - landed); }

    engine::Vector3 position;
    engine::Vector3 direction = engine::Vector3::Forward();
    views::player::StopZoneView* stopZoneView = nullptr;
    // Read when a flight starts; flights already held still need Land.
    bool landAtOnce = false;
    std::vector<int> shown;
    std::vector<std::string> calls;
    std::vector<engine::Vector3> from;

private:
    engine::Task<> Hold() {
        if (landAtOnce) return engine::Task<>::CompletedTask();
        flights.push_back(std::make_unique<engine::TaskCompletionSource<>>());
        return flights.back()->GetTask();
    }
    // Landed flights stay in the list, and landed is the index of the oldest one still in the air.
    // With 6 started and 5 landed, InAir gives 1.
    std::vector<std::unique_ptr<engine::TaskCompletionSource<>>> flights;
    std::size_t landed = 0;
};

class LineClient : public ILineClient {
public:
    explicit LineClient(std::vector<resources::ResCount> lines, engine::Vector3 at = {0.f, 0.f, 10.f})
        : view(at, engine::Vector3::Forward()),
          order(std::make_shared<ClientData>(std::move(lines))) {}
    IClientView& View() const override { return view; }
    production::ClientDataController& ClientDataController() const override { return order; }

    int StillWants(resources::ResId id) const {
        resources::ResCount* line = nullptr;
        // Called for the line it hands back; its result is not used. A null line gives 0, so 0 is
        // also the answer for a resource that was never ordered.
        order.IsFinished(id, line);
        return line ? line->Count() : 0;
    }

    // Mutable, like order, because the const getters of ILineClient return non-const references.
    mutable TestClientView view;
    mutable production::ClientDataController order;
};

}  // namespace zorez::production::testing
