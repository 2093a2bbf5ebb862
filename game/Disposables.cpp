/*
 * Empties the list before disposing, so a repeated or nested Dispose finds nothing left to do.
 */
#include "game/Disposables.h"

namespace zorez::game {

void Disposables::Dispose() {
    std::vector<Entry> entries = std::move(_entries);
    _entries.clear();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) it->dispose();
    while (!entries.empty()) entries.pop_back();
}

}  // namespace zorez::game
