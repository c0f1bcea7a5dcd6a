/*
 * Finds the shipped resources and reads or replaces whole files through Qt, reporting a failed
 * read or write in the result.
 */
#include "rules/files.h"

#include <QFile>
#include <QSaveFile>

namespace quimbrell {

std::filesystem::path resourceFolder() {
    std::error_code error;
    // The folder beside the program counts only if it holds data.db; otherwise the path set at
    // build time is used.
    const auto beside = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "resources";
    return std::filesystem::exists(beside / "data.db", error) ? beside : QUIMBRELL_RESOURCES_DIR;
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    QFile input(QString::fromStdString(file.string()));
    if (!input.open(QIODevice::ReadOnly))
        return std::nullopt;
    return input.readAll().toStdString();
}

bool writeFile(const std::filesystem::path& file, std::string_view contents) {
    QSaveFile output(QString::fromStdString(file.string()));
    // Until commit() the data sits in a temporary file, so a failed or short write leaves the old
    // file untouched.
    return output.open(QIODevice::WriteOnly) &&
           output.write(contents.data(), std::ssize(contents)) == std::ssize(contents) && output.commit();
}

} // namespace quimbrell
