// Letters, the forum, the profile and the news.
#pragma once

#include "shell/shell.h"

namespace quimbrell::community {

void addScenes(Shell& shell);

} // namespace quimbrell::community
