#pragma once
// The star progression: the star level (from 0) and the stars collected within
// it. The setters keep a copy of each value for the editor's change hook.
#include <cstdint>

#include "engine/core/Event.h"

namespace zorez::levels {

class ProgressionSave {
public:
    // Raised by the editor's inspector after a hand edit; the game never raises it.
    engine::Event<> EventDataChangedInEditor;

    std::int32_t Level() const { return _level; }
    void SetLevel(std::int32_t value) {
        _level = value;
        _prevLevel = value;
    }
    std::int32_t Stars() const { return _stars; }
    void SetStars(std::int32_t value) {
        _stars = value;
        _prevStars = value;
    }

    // The editor's hook: raises EventDataChangedInEditor when a value was edited by hand.
    void OnChangeInEditor() {
        if ((_level != _prevLevel || _stars != _prevStars) && EventDataChangedInEditor.HasListeners())
            EventDataChangedInEditor.Invoke();
        _prevLevel = _level;
        _prevStars = _stars;
    }

    template <class Archive>
    void save(Archive& archive) const {
        archive(_level, _stars);
    }

    template <class Archive>
    void load(Archive& archive) {
        archive(_level, _stars);
        _prevLevel = _level;
        _prevStars = _stars;
    }

private:
    std::int32_t _level = 0;
    std::int32_t _stars = 0;
    std::int32_t _prevLevel = 0;
    std::int32_t _prevStars = 0;
};

}  // namespace zorez::levels
