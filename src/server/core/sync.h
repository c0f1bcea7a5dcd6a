// The version check, and the upload and download of a player's whole state.
#pragma once

namespace quimbrell::server {

class Router;

void addSyncActions(Router& router);

} // namespace quimbrell::server
