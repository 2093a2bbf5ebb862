#pragma once
// The saved contents of one resource container: a count per resource kind.
#include "core/resources/ResId.h"
#include "core/saves/IntCatalog.h"

namespace zorez::resources {

class ResSave : public saves::IntCatalog<ResId> {};

}  // namespace zorez::resources
