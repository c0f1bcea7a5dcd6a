/*
 * Holds an exclusive flock on the folder itself, from construction to destruction, through one
 * open descriptor.
 */
#include "rules/folder_lock.h"

#include "rules/startup_error.h"
#include "rules/text.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quimbrell {

FolderLock::FolderLock(const std::filesystem::path& folder, std::string_view program) {
    // A failed creation needs no report of its own, since open() then fails as well.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // O_CLOEXEC keeps the descriptor, and the lock with it, from living on in a program started
    // from this one.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0)
        throw StartupError(concat("The data folder ", folder.string(), " cannot be opened or created."));
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when the constructor throws.
        close(descriptor_);
        throw StartupError(concat("Another ", program, " is using the data folder ", folder.string(), "."));
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

} // namespace quimbrell
