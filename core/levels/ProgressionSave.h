#pragma once
// The star progression: the star level (from 0) and the stars collected within it.
#include <cstdint>

#include "engine/core/Event.h"

namespace zorez::levels {

class ProgressionSave {
public:
    // Raised by the editor's inspector after a hand edit; the game never raises it.
    engine::Event<> EventDataChangedInEditor;

    std::int32_t Level() const { return _level; }
    void SetLevel(std::int32_t value) { _level = value; }
    std::int32_t Stars() const { return _stars; }
    void SetStars(std::int32_t value) { _stars = value; }

    // The editor's hook after a hand edit.
    void OnChangeInEditor() {
        if (EventDataChangedInEditor.HasListeners()) EventDataChangedInEditor.Invoke();
    }

    template <class Archive>
    void serialize(Archive& archive) {
        archive(_level, _stars);
    }

private:
    std::int32_t _level = 0;
    std::int32_t _stars = 0;
};

}  // namespace zorez::levels
