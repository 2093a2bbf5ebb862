#pragma once
// What the places' service asks of a place's scene view.
namespace zorez::views::buildableplace {

class BuildAblePlaceView;
class LockedPlaceView;

class ILockedPlaceView {
public:
    virtual ~ILockedPlaceView() = default;

    virtual views::buildableplace::BuildAblePlaceView* BuildAblePlaceView() const = 0;
    virtual views::buildableplace::LockedPlaceView* LockedPlaceView() const = 0;
    virtual void SetLocked() = 0;
    virtual void SetBuyableState(bool isAnimate) = 0;
    virtual void SetMainView(bool isAnimate) = 0;
    virtual void SetCameraActive(bool isActive) = 0;
};

}  // namespace zorez::views::buildableplace
