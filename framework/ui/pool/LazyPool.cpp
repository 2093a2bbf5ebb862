/*
 * Deactivates the pooled copies, which is also what makes Get treat them as idle.
 */
#include "framework/ui/pool/LazyPool.h"

namespace zorez::ui::pool {

void LazyPool::Clear() {
    for (const auto& [type, list] : _pool)
        for (const auto& entry : list)
            if (engine::Component* c = entry.get())
                c->gameObject()->SetActive(false);
}

}  // namespace zorez::ui::pool
