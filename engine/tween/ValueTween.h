#pragma once
// A tween of one value read through a getter and written through a setter:
// float, int (rounded to the nearest), Vector3 (per component) or Quaternion
// (the shorter way round). The value lands exactly on the end value.
#include <cmath>
#include <functional>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

struct TweenMath {
    static float Lerp(float a, float b, float t) { return t == 1.f ? b : a + (b - a) * t; }
    static int Lerp(int a, int b, float t) {
        if (t == 1.f) return b;
        return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t));
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return t == 1.f ? b : Vector3{Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
    }
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return t == 1.f ? b : Quaternion::Slerp(a, b, t); }

    // The end of a relative tween: the start moved on by the amount.
    static float Add(float start, float amount) { return start + amount; }
    static int Add(int start, int amount) { return start + amount; }
    static Vector3 Add(Vector3 start, Vector3 amount) { return start + amount; }
    static Quaternion Add(Quaternion start, Quaternion amount) { return start * amount; }
};

// Reads and writes the value through a getter and a setter.
template <class T>
struct FunctionAccess {
    std::function<T()> getter;
    std::function<void(T)> setter;
    T Get() const { return getter(); }
    void Set(T v) const { setter(v); }
};

// Access is what reads and writes the value (Get, Set): kept inside the
// tween, so a step reads no other block for it.
template <class T, class Access = FunctionAccess<T>>
class ValueTween final : public Tween {
public:
    // Gives the end value from the start value and the end value asked for.
    using EndResolver = std::function<T(T start, T end)>;

    ValueTween(Access access, T end, float duration) : Tween(duration), _access(std::move(access)), _end(end) {}

    // Runs when the tween starts, after a relative end was added.
    void SetEndResolver(EndResolver resolver) { _resolver = std::move(resolver); }

    bool MakeFrom(bool relative) override {
        if (started()) return false;
        MarkStarted();
        if (Orphaned()) return true;
        T current = _access.Get();
        _start = relative ? TweenMath::Add(current, _end) : _end;
        _end = current;
        _relative = false;
        _resolver = nullptr;
        _access.Set(_start);
        return true;
    }

    bool MakeRelative(bool relative) override {
        if (started()) return false;
        _relative = relative;
        return true;
    }

protected:
    void Startup() override {
        _start = _access.Get();
        if (_relative) _end = TweenMath::Add(_start, _end);
        if (_resolver) _end = _resolver(_start, _end);
    }

    void Apply(double position, bool forward) override {
        _access.Set(TweenMath::Lerp(_start, _end, Progress(position, forward)));
    }

private:
    Access _access;
    T _start{};
    T _end;
    bool _relative = false;
    EndResolver _resolver;
};

}  // namespace engine
