// The adverts and offers that whoever runs the server has put into its folder. By default there are none.
#pragma once

namespace quimbrell::server {

class Router;

void addAdvertActions(Router& router);

} // namespace quimbrell::server
