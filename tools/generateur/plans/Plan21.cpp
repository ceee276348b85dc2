#include "Plans.h"

namespace plans {

// No plan drawn yet: every room opens on every neighbour.
std::vector<std::string> dessin21() { return {}; }

}  // namespace plans
