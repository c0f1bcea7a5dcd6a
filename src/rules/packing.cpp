#include "rules/packing.h"

#include <QByteArray>

namespace quimbrell {
namespace {

/// The quickest takes a fifth of the time of the best and packs these texts a little less tightly.
constexpr int kQuickest = 1;

QByteArray viewOf(std::string_view bytes) {
    return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

std::string packed(std::string_view text) {
    return qCompress(viewOf(text), kQuickest).toStdString();
}

std::optional<std::string> unpacked(std::string_view bytes) {
    // An empty text packs into more than its four bytes of length.
    constexpr std::size_t kLengthBytes = 4;
    if (bytes.size() <= kLengthBytes)
        return std::nullopt;
    const QByteArray text = qUncompress(viewOf(bytes));
    if (text.isEmpty())
        return std::nullopt;
    return text.toStdString();
}

} // namespace quimbrell
