#pragma once
// A change of one resource count: the kind, the new count and the previous one.
#include "core/resources/ResId.h"
#include "core/saves/IntChangeSaveDataEvent.h"

namespace zorez::resources {

class ResChangeEvent : public saves::IntChangeSaveDataEvent<ResId> {
public:
    using IntChangeSaveDataEvent::IntChangeSaveDataEvent;
};

}  // namespace zorez::resources
