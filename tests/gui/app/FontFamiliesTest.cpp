#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

#include "controls/FontFamilies.h"

// The test program maps the families at start-up as the editor does.
TEST(FontFamilies, NamedFamiliesResolveToTheirMetricCompatibleFamily)
{
    const QStringList installed = QFontDatabase::families();
    for (const FontFamilies::Mapping &m : FontFamilies::kMappings) {
        SCOPED_TRACE(m.named);
        const QString named = QString::fromLatin1(m.named);
        const QString expected = installed.contains(named) ? named : QString::fromLatin1(m.metricCompatible);
        EXPECT_EQ(QFontInfo(QFont(named)).family(), expected);
    }
}
