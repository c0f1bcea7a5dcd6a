// Draws greeting cards, and sends them on by e-mail or to a wall on VK.
#pragma once

namespace quimbrell::server {

class Router;

void addPictureService(Router& router);

} // namespace quimbrell::server
