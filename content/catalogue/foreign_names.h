// The names of stamps in the six further languages that the collection search knows.
#pragma once

#include "content/catalogue/catalogue.h"
#include "content/generator/sources.h"

#include <QHash>

#include <array>

namespace quimbrell::content {

class ForeignNames {
public:
    /// Italian, Spanish, German, French, Chinese, Japanese.
    using Names = std::array<QString, 6>;

    explicit ForeignNames(const Sources& sources);

    /// Empty where no package names the stamp's subject.
    Names of(const Stamp& stamp) const;

private:
    QHash<QString, Names> constellations_;
    /// By the English name, in lower case with hyphens: the form in which Noto names its pictures.
    QHash<QString, Names> things_;
};

} // namespace quimbrell::content
