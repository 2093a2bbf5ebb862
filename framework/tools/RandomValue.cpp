/*
 * Counts questions through a run and answers true at the drawn position, then starts the next run
 * with a new draw.
 */
#include "framework/tools/RandomValue.h"

#include "engine/core/Random.h"

namespace zorez::random_management {

// With min 12, max 20 and total 10 this gives Min 9 and Max 10, so the true index is 9, the run's
// last.
RandomValue::RandomValue(int min, int max, int total)
    : Min(min > total - 1 ? total - 1 : min), Max(max > total ? total : max), Total(total) {
    DrawTrueIndex();
}

bool RandomValue::Get() {
    // Compared before the index moves: with Total 3 and TrueIndex 1 the answers are false, true,
    // false, and then a new position is drawn.
    const bool answer = Index == TrueIndex;
    ++Index;
    if (Index >= Total) {
        Index = 0;
        DrawTrueIndex();
    }
    return answer;
}

void RandomValue::Reset() {
    Index = 0;
    DrawTrueIndex();
}

void RandomValue::Reinitialize(int min, int max, int total) {
    Min = min;
    Max = max;
    Index = 0;
    Total = total;
    DrawTrueIndex();
}

void RandomValue::DrawTrueIndex() {
    TrueIndex = engine::Random::Range(Min, Max);
}

}  // namespace zorez::random_management
