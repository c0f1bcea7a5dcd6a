// Letters, the forum, the profile and the news.
#pragma once

#include "shell/shell.h"

namespace quimbrell::community {

void addScenes(Shell& shell);

void addMailboxScene(Shell& shell);
void addComposerScene(Shell& shell);
void addReaderScene(Shell& shell);
void addForumScenes(Shell& shell);
void addProfileScene(Shell& shell);
void addNewsScene(Shell& shell);

} // namespace quimbrell::community
