#pragma once
// A saved map from an id to a positive 64-bit count, with the rules of every
// count catalog (CountCatalog).
#include <cstdint>

#include "core/saves/ChangeSaveDataEvent.h"
#include "core/saves/CountCatalog.h"
#include "engine/core/Event.h"

namespace zorez::saves {

template <class T>
class LongCatalog : public CountCatalog<T, std::int64_t> {
public:
    // Hand edits in an editor; the game itself never raises it.
    engine::Event<const ChangeSaveDataEvent<T>&> EventChangedInEditor;
};

}  // namespace zorez::saves
