// The game's forum and the family's: topics in five sections, with comments.
#pragma once

namespace quimbrell::server {

class Router;

void addForums(Router& router);

} // namespace quimbrell::server
