// The server's side of the foil exchanges, the matched series and the card pictures.
#pragma once

namespace quimbrell::server {

class Router;

void addCollectionActions(Router& router);

} // namespace quimbrell::server
