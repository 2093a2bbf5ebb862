#pragma once
// The marker of objects (quests, unlock conditions) that receive island services
// after construction through the setter interfaces derived from it.
namespace zorez::game {

class ISetService {
public:
    virtual ~ISetService() = default;
};

}  // namespace zorez::game
