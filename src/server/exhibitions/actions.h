// The server's side of the exhibitions and the rating tables.
#pragma once

namespace quimbrell::server {

class Router;

void addExhibitionActions(Router& router);

} // namespace quimbrell::server
