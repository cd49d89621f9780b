#include "FontFamilies.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include "app/Diagnostics.h"

namespace FontFamilies {

void MapNamedFamilies()
{
    // Not hasFamily(): it answers through the font configuration's aliases, which name a family of
    // other widths as readily as the real one.
    const QStringList installed = QFontDatabase::families();
    for (const Mapping &m : kMappings) {
        const QString named = QString::fromLatin1(m.named);
        const QString compatible = QString::fromLatin1(m.metricCompatible);
        if (installed.contains(named, Qt::CaseInsensitive))
            continue;  // the real family is there
        if (!installed.contains(compatible, Qt::CaseInsensitive))
            Diagnostics::log(
                QStringLiteral("font family %1 is missing; \"%2\" falls back to the system's choice")
                    .arg(compatible, named));
        QFont::removeSubstitutions(named);
        QFont::insertSubstitution(named, compatible);
    }
    QFont font(QString::fromLatin1(kDefaultFamily));
    font.setPixelSize(kDefaultPixelSize);
    QGuiApplication::setFont(font);
}

}  // namespace FontFamilies
