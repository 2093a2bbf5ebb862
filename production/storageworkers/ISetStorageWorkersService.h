#pragma once
// Receives the island's storage workers service after construction.
namespace zorez::production {

class StorageWorkersService;

class ISetStorageWorkersService {
public:
    virtual ~ISetStorageWorkersService() = default;
    virtual void SetService(StorageWorkersService& service) = 0;
};

}  // namespace zorez::production
