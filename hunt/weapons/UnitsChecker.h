#pragma once
// A periodic range scan for the units of one kind near a scanning unit,
// nearest first (a stable sort, so equal distances keep the provider's
// order). EventTargetChanged is raised when the nearest unit changes, with
// none when nothing is left in range. The first scan runs inside the
// constructor, before anyone can listen, so the unit nearest then raises
// nothing. The scan loop waits in game time and ends with Dispose.
//
// The view and the provider outlive the scanning (until Dispose).
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/async/Awaiters.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "hunt/units/IGetDirection.h"
#include "hunt/units/IUnitsProvider.h"

namespace zorez::weapons {

template <class T>
class UnitsChecker {
public:
    using UnitPtr = std::shared_ptr<T>;

    engine::Event<const UnitPtr&> EventTargetChanged;

    UnitsChecker(float range, interfaces::IGetDirection& view, interfaces::IUnitsProvider<T>& unitsProvider,
                 float updateInterval)
        : _range(range),
          _view(&view),
          _unitsProvider(&unitsProvider),
          _updateInterval(updateInterval),
          _tokenSource(std::make_unique<engine::CancellationTokenSource>()) {
        engine::Forget(ScanLoop(this, _updateInterval, _tokenSource->Token()));
    }
    ~UnitsChecker() { Dispose(); }
    UnitsChecker(const UnitsChecker&) = delete;
    UnitsChecker& operator=(const UnitsChecker&) = delete;

    // The result of the last scan; each scan replaces it.
    const std::vector<UnitPtr>& InRange() const { return _inRange; }
    bool IsHasUnits() const { return !_inRange.empty(); }
    engine::Vector3 Position() const { return _view->Position(); }
    engine::Vector3 Vector3() const { return _view->Direction(); }

    // The units of the last scan within the radius (3D, the radius included), in its order.
    std::vector<UnitPtr> InRadius(float radius) const {
        std::vector<UnitPtr> result;
        const engine::Vector3 center = _view->Position();
        for (const UnitPtr& unit : _inRange)
            if (engine::Vector3::SqrDistance(unit->Position(), center) <= radius * radius)
                result.push_back(unit);
        return result;
    }

    // The units of the last scan within the radius and inside the cone of that
    // full opening (degrees) around the view's direction. A unit on the view's
    // position, or a view without a direction, always passes.
    std::vector<UnitPtr> InAngle(float angle, float radius) const {
        std::vector<UnitPtr> result;
        const engine::Vector3 center = _view->Position();
        const engine::Vector3 forward = _view->Direction();
        for (const UnitPtr& unit : _inRange) {
            const engine::Vector3 d = unit->Position() - center;
            if (d.SqrMagnitude() > radius * radius)
                continue;
            if (engine::Vector3::Angle(forward, d.Normalized()) <= angle / 2.f)
                result.push_back(unit);
        }
        return result;
    }

    bool TryGetClosedUnit(UnitPtr& closedUnit) const {
        closedUnit = _inRange.empty() ? nullptr : _inRange.front();
        return closedUnit != nullptr;
    }

    // Ends the scanning; the last result stays readable.
    void Dispose() {
        if (!_tokenSource)
            return;
        _tokenSource->Cancel();
        _tokenSource->Dispose();
        _tokenSource.reset();
    }

private:
    // Touches the checker only after waits that were not cancelled (the
    // destructor cancels), and raises last, so a listener may free it.
    static engine::Task<> ScanLoop(UnitsChecker* self, float interval, engine::CancellationToken token) {
        while (!token.IsCancellationRequested()) {
            self->Scan();
            co_await engine::Delay(interval, token);
        }
    }

    void Scan() {
        const UnitPtr previous = _inRange.empty() ? nullptr : _inRange.front();
        const engine::Vector3 center = _view->Position();
        std::vector<UnitPtr> units = _unitsProvider->InRange(center, _range);
        std::stable_sort(units.begin(), units.end(), [center](const UnitPtr& a, const UnitPtr& b) {
            return engine::Vector3::SqrDistance(a->Position(), center) <
                   engine::Vector3::SqrDistance(b->Position(), center);
        });
        _inRange = std::move(units);
        UnitPtr first = _inRange.empty() ? nullptr : _inRange.front();
        if (first != previous)
            EventTargetChanged.Invoke(first);
    }

    float _range;
    interfaces::IGetDirection* _view;
    interfaces::IUnitsProvider<T>* _unitsProvider;
    float _updateInterval;
    std::unique_ptr<engine::CancellationTokenSource> _tokenSource;
    std::vector<UnitPtr> _inRange;
};

}  // namespace zorez::weapons
