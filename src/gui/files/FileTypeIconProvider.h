#pragma once
#include <QFileIconProvider>

// Names and draws the entries of the editor's file dialogs from what listing a folder gives: a
// file's name, never its contents. The stock provider reads each file to tell its type, on the
// thread that paints the dialog as well, and a file whose read never answers (a kernel log, a
// device's node) would freeze the editor for good.
class FileTypeIconProvider : public QFileIconProvider
{
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;
};
