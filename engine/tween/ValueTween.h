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

template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Gives the end value from the start value and the end value asked for.
    using EndResolver = std::function<T(T start, T end)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    // Runs when the tween starts, after a relative end was added.
    void SetEndResolver(EndResolver resolver) { _resolver = std::move(resolver); }

    bool MakeFrom(bool relative) override {
        if (started()) return false;
        MarkStarted();
        if (Orphaned()) return true;
        T current = _getter();
        _start = relative ? TweenMath::Add(current, _end) : _end;
        _end = current;
        _relative = false;
        _resolver = nullptr;
        _setter(_start);
        return true;
    }

    bool MakeRelative(bool relative) override {
        if (started()) return false;
        _relative = relative;
        return true;
    }

protected:
    void Startup() override {
        _start = _getter();
        if (_relative) _end = TweenMath::Add(_start, _end);
        if (_resolver) _end = _resolver(_start, _end);
    }

    void Apply(double position, bool forward) override {
        _setter(TweenMath::Lerp(_start, _end, Progress(position, forward)));
    }

private:
    Getter _getter;
    Setter _setter;
    EndResolver _resolver;
    T _start{};
    T _end;
    bool _relative = false;
};

}  // namespace engine
