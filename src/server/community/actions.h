// The server's side of the forum, invites, the profile and the news.
#pragma once

namespace quimbrell::server {

class Router;

void addCommunityActions(Router& router);

} // namespace quimbrell::server
