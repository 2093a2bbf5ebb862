#pragma once
// Takes the island's storage workers service in the hand-over of services.
namespace zorez::production {

class StorageWorkersService;

class ISetStorageWorkersService {
public:
    virtual ~ISetStorageWorkersService() = default;
    virtual void SetService(StorageWorkersService& service) = 0;
};

}  // namespace zorez::production
