/*
 * Checks how UnitsChecker scans a provider at a fixed interval, orders what it finds by distance
 * and raises an event when the nearest unit changes. The doubles expose their positions, so a test
 * moves a unit or turns the view and then steps the clock to let the next scan notice. The
 * provider counts its calls, which makes the scan schedule itself testable. The queries by angle
 * and radius are checked on the result of the constructor's scan, without stepping.
 */
#include "hunt/weapons/UnitsChecker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace zorez::weapons {
namespace {

class Unit final : public interfaces::IGetPosition {
public:
    explicit Unit(engine::Vector3 p) : point(p) {}
    engine::Vector3 Position() const override { return point; }
    engine::Vector3 point;
};
using UnitPtr = std::shared_ptr<Unit>;

// Lists its units in their own order within the range (3D, range included).
class Provider final : public interfaces::IUnitsProvider<Unit> {
public:
    // Returns units in insertion order, not by distance, so any nearest-first order seen in a test
    // is the checker's work. Squared lengths are compared, which spares a root: at range 5 a unit
    // 5 away gives 25 <= 25 and is kept.
    std::vector<UnitPtr> InRange(engine::Vector3 position, float range) const override {
        ++calls;
        std::vector<UnitPtr> result;
        for (const UnitPtr& u : units)
            if (engine::Vector3::SqrDistance(u->point, position) <= range * range)
                result.push_back(u);
        return result;
    }
    std::vector<UnitPtr> units;
    // Mutable because InRange is const and still has to count.
    mutable int calls = 0;
};

class Scanner final : public interfaces::IGetDirection {
public:
    engine::Vector3 Position() const override { return position; }
    engine::Vector3 Direction() const override { return direction; }
    engine::Vector3 position;
    engine::Vector3 direction = engine::Vector3::Forward();
};

class UnitsCheckerTest : public testing::EngineTest {
protected:
    UnitPtr Add(float x, float y, float z) {
        provider.units.push_back(std::make_shared<Unit>(engine::Vector3(x, y, z)));
        return provider.units.back();
    }
    // A listener can be attached only to a finished checker, so the scan inside the constructor is
    // over before targets can record anything.
    void Listen(UnitsChecker<Unit>& checker) {
        checker.EventTargetChanged.Add([this](const UnitPtr& unit) { targets.push_back(unit); });
    }

    Provider provider;
    Scanner view;
    std::vector<UnitPtr> targets;
};

TEST_F(UnitsCheckerTest, ReportsOnlyChangesOfTheNearestUnitAfterTheFirstScan) {
    UnitPtr far = Add(0.f, 0.f, 4.f);
    UnitPtr near = Add(0.f, 0.f, 2.f);
    UnitsChecker<Unit> checker(5.f, view, provider, 0.2f);
    Listen(checker);
    EXPECT_EQ(provider.calls, 1) << "the first scan runs inside the constructor";
    EXPECT_EQ(checker.InRange(), (std::vector<UnitPtr>{near, far})) << "nearest first";

    engine().StepSeconds(0.5f);
    EXPECT_TRUE(targets.empty()) << "the unit nearest at construction raises nothing";

    // Moving near to 9 puts it outside the range of 5, and the 0.25 s step contains a scan at the
    // 0.2 s interval, which reports far. Far then leaves too and a null unit is reported. The last
    // half second shows that the null is not repeated.
    near->point = {0.f, 0.f, 9.f};
    engine().StepSeconds(0.25f);
    far->point = {0.f, 0.f, 9.f};
    engine().StepSeconds(0.25f);
    engine().StepSeconds(0.5f);
    EXPECT_EQ(targets, (std::vector<UnitPtr>{far, nullptr})) << "then none, once, when nothing is left";
    EXPECT_FALSE(checker.IsHasUnits());
}

TEST_F(UnitsCheckerTest, ScansEveryIntervalOfGameTimeUntilDisposed) {
    UnitsChecker<Unit> checker(5.f, view, provider, 0.2f);
    // One scan in the constructor plus those at 0.2, 0.4, 0.6, 0.8 and 1.0 s make six. The extra
    // 0.01 s keeps rounding from missing the last one.
    engine().StepSeconds(1.01f);
    EXPECT_EQ(provider.calls, 6);
    engine().SetTimeScale(0.f);
    engine().StepSeconds(1.f);
    EXPECT_EQ(provider.calls, 6) << "no scan while the game clock stands";
    engine().SetTimeScale(1.f);

    Listen(checker);
    // This unit would become the target at the next scan, so an empty list proves that disposal
    // stopped the scanning.
    Add(0.f, 0.f, 1.f);
    checker.Dispose();
    engine().StepSeconds(1.f);
    EXPECT_EQ(provider.calls, 6);
    EXPECT_TRUE(targets.empty());
}

TEST_F(UnitsCheckerTest, EqualDistancesKeepTheProvidersOrder) {
    // Both units are exactly 3 away, so distance cannot decide and the order of insertion does.
    UnitPtr first = Add(3.f, 0.f, 0.f);
    UnitPtr second = Add(0.f, 0.f, 3.f);
    UnitsChecker<Unit> checker(5.f, view, provider, 0.2f);
    UnitPtr closest;
    ASSERT_TRUE(checker.TryGetClosedUnit(closest));
    EXPECT_EQ(closest, first);
    EXPECT_EQ(checker.InRange().back(), second);
}

TEST_F(UnitsCheckerTest, TheConeKeepsUnitsWithinHalfItsOpeningAndTheRadius) {
    const float r = 4.f;
    const auto at = [&](float degrees, float distance) {
        // Converts degrees to radians. Sine goes to x and cosine to z, so zero degrees lies along
        // the view's forward direction.
        const float rad = degrees / 57.29578f;
        return Add(std::sin(rad) * distance, 0.f, std::cos(rad) * distance);
    };
    UnitPtr in44 = at(44.f, 2.f);
    at(46.f, 2.f);
    UnitPtr onRadius = at(0.f, r);
    at(0.f, r + 0.01f);
    UnitPtr onView = Add(0.f, 0.f, 0.f);
    UnitsChecker<Unit> checker(10.f, view, provider, 0.2f);

    // An opening of 90 allows 45 to each side, so 44 passes and 46 fails. The unit on the view has
    // no direction to measure yet is kept. The result runs by distance, 0, 2, 4, although onView
    // was added last.
    EXPECT_EQ(checker.InAngle(90.f, r), (std::vector<UnitPtr>{onView, in44, onRadius}));
    EXPECT_EQ(checker.InRadius(2.f).size(), 3u) << "both units at 2 and the one on the view";

    // With no direction even a cone of 1 degree filters nothing: the units at 0, 2, 2 and 4 pass,
    // and the one at 4.01 is dropped by the radius.
    view.direction = engine::Vector3::Zero();
    EXPECT_EQ(checker.InAngle(1.f, r).size(), 4u)
        << "a view without a direction passes every unit in the radius";
}

TEST_F(UnitsCheckerTest, AListenerMayFreeTheCheckerWhileItRaises) {
    UnitPtr unit = Add(0.f, 0.f, 1.f);
    auto checker = std::make_unique<UnitsChecker<Unit>>(5.f, view, provider, 0.2f);
    // The listener destroys the checker from inside its own event, so the checker must not touch
    // its members after raising. Two calls, the constructor's and the first timed one, show that
    // no scan follows.
    checker->EventTargetChanged.Add([&checker](const UnitPtr&) { checker.reset(); });
    unit->point = {0.f, 0.f, 50.f};
    engine().StepSeconds(1.f);
    EXPECT_EQ(checker, nullptr);
    EXPECT_EQ(provider.calls, 2);
}

}  // namespace
}  // namespace zorez::weapons
