#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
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

// A control that names no font gets the layouts' family at their pixel size, whatever the screen's
// resolution makes of a point.
TEST(FontFamilies, TheDefaultFontIsTheLayoutsFamilyAtItsPixelSize)
{
    const QFont font = QGuiApplication::font();
    EXPECT_EQ(font.pixelSize(), FontFamilies::kDefaultPixelSize);
    EXPECT_EQ(QFontInfo(font).family(), QFontInfo(QFont(QString::fromLatin1(FontFamilies::kDefaultFamily))).family());
}
