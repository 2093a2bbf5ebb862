#pragma once
// Takes the island's miners service in the hand-over of services.
namespace zorez::production {

class MinersService;

class ISetMinersService {
public:
    virtual ~ISetMinersService() = default;
    virtual void SetService(MinersService& service) = 0;
};

}  // namespace zorez::production
