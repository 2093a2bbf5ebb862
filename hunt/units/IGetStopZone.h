#pragma once
// A place view that carries the circle of its stop zone.
namespace zorez::views::player {
class StopZoneView;
}

namespace zorez::interfaces {

class IGetStopZone {
public:
    virtual ~IGetStopZone() = default;
    virtual views::player::StopZoneView* StopZoneView() const = 0;
};

}  // namespace zorez::interfaces
