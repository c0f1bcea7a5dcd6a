// Keeps a data folder to one program at a time. The lock ends with its holder, however that ends.
#pragma once

#include <filesystem>
#include <string_view>

namespace quimbrell {

class FolderLock {
public:
    /// Creates the folder if need be. Throws StartupError, which calls the rival "another `program`".
    FolderLock(const std::filesystem::path& folder, std::string_view program);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_;
};

} // namespace quimbrell
