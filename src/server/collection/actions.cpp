#include "server/collection/actions.h"

#include "server/router.h"

namespace quimbrell::server {

void addCollectionActions(Router&) {}

} // namespace quimbrell::server
