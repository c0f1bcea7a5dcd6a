// A new empty folder that is removed, with everything in it, when this object goes.
#pragma once

#include "rules/startup_error.h"

#include <cstdlib>
#include <filesystem>

namespace quimbrell {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "quimbrell-XXXXXX";
        if (!mkdtemp(name.data()))
            throw StartupError("No temporary folder can be made at " + name);
        path_ = name;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace quimbrell
