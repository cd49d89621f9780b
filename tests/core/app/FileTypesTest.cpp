/*
 * Walks the table of file types row by row and checks the type built for a row against its table
 * entry, then pins a few accessors and names. _Initialize runs before the rows are read, and
 * Registrations is compared before and after use to show that reading a type does not register it
 * again.
 */
#include <QSet>
#include <gtest/gtest.h>

#include "app/FileTypes_VYK.h"

TEST(FileTypes, SixteenTypesBuiltOnceEachRegisteredOnce)
{
    FileTypes_VYK::_Initialize();
    QSet<QString> names;
    for (int row = 0; row < FileTypes_VYK::kTypeCount; ++row) {
        FileType *type = FileTypes_VYK::Type(row);
        ASSERT_NE(type, nullptr);
        SCOPED_TRACE(type->Name().toStdString());
        names.insert(type->Name());
        // The table keeps the extension as Latin-1 text, and the type must give it back unchanged,
        // with its dot and without a list separator.
        EXPECT_EQ(type->Extensions(), QString::fromLatin1(FileTypes_VYK::kTypes[row].extension));
        EXPECT_TRUE(type->Extensions().startsWith('.'));
        EXPECT_FALSE(type->Extensions().contains(';'));
        EXPECT_TRUE(type->MacType().isEmpty() && type->MacCreator().isEmpty() && type->MimeType().isEmpty());
        EXPECT_TRUE(type->ConformsTo().isEmpty() && type->UTI().isEmpty());
        EXPECT_TRUE(type->Imported());
        EXPECT_EQ(type->Registrations(), 1);
        type->FilterText();
        type->FilterText();
        EXPECT_EQ(type->Registrations(), 1);
        // Row 9 alone may carry outer spaces in its name.
        if (row != 9) {
            EXPECT_EQ(type->Name(), type->Name().trimmed());
        }
    }
    // The set drops duplicates, so 16 names mean that no two rows share one.
    EXPECT_EQ(names.size(), 16);
    EXPECT_EQ(FileTypes_VYK::ApplicationHalvornehvy(), FileTypes_VYK::ApplicationHalvornehvy());
    EXPECT_EQ(FileTypes_VYK::ApplicationHalvornehvy()->Name(), "VyxK All Data");
    EXPECT_EQ(FileTypes_VYK::VyxProgramArrangement()->Extensions(), ".vprg");
    FileType *presets = FileTypes_VYK::ApplicationHalvornevxf();
    EXPECT_EQ(presets->Name(), "VyxK FX Preset Bank ");
    // The name's own trailing space and the joining space both stay, which puts two spaces before
    // "As...".
    EXPECT_EQ("Save " + presets->Name() + " " + "As...", "Save VyxK FX Preset Bank  As...");
    EXPECT_EQ(presets->FilterText(), "VyxK FX Preset Bank ");
    // Rows run from 0 to 15, so 16 is the first index past the end.
    EXPECT_EQ(FileTypes_VYK::Type(16), nullptr);
}
