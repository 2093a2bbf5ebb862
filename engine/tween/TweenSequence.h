#pragma once
// A tween made of tweens and callbacks placed on one timeline.
//
// Building happens before the sequence starts: Append places a tween at the
// end, Insert at a given time, Join at the start of the tween placed last;
// intervals add empty time at the end or the front; callbacks run when the
// timeline passes their time (also when a Yoyo loop plays back over them).
// A tween joins a sequence only while it has not started and is not in one;
// from then on the sequence drives it. A sequence's ease (Linear unless set)
// warps the whole timeline.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class TweenSequence final : public Tween {
public:
    TweenSequence();

    // Each gives false, with a logged reason, when the change is refused.
    bool Append(const std::shared_ptr<Tween>& tween);
    bool Join(const std::shared_ptr<Tween>& tween);
    bool Insert(float time, const std::shared_ptr<Tween>& tween);
    bool AppendInterval(float seconds);
    bool PrependInterval(float seconds);
    bool AppendCallback(std::function<void()> callback);
    bool InsertCallback(float time, std::function<void()> callback);

protected:
    void Startup() override;
    void Apply(double position, bool forward) override;
    double MeasureDuration() override;
    void ReleaseNested() override;

private:
    struct Item {
        double start;
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
    };

    bool CanChange() const;
    bool Adopt(const std::shared_ptr<Tween>& tween, double start);
    void RenderChild(Item& item, double local);
    double Warp(double position) const;

    std::vector<Item> _items;
    // Where the content ends, intervals included.
    double _length = 0.0;
    // Where the tween placed last starts (Join places tweens there).
    double _lastStart = 0.0;
    double _local = 0.0;
    bool _localFresh = true;
};

}  // namespace engine
