#pragma once
#include <QString>
#include <memory>

// One kind of file the editor opens and saves: its name (title and filter of the file dialogs)
// and its one extension. Used as a filter it is registered with the platform's file types, once:
// changing an attribute of a registered type takes the registration back until its next use.
class FileType
{
public:
    QString Name() const { return name_; }
    QString Extensions() const { return extensions_; }
    QString MacType() const { return macType_; }
    QString MacCreator() const { return macCreator_; }
    QString MimeType() const { return mimeType_; }
    bool Imported() const { return imported_; }
    QString ConformsTo() const { return conformsTo_; }
    QString UTI() const { return uti_; }

    void SetName(const QString &v) { changed(name_, v); }
    void SetExtensions(const QString &v) { changed(extensions_, v); }
    void SetMacType(const QString &v) { changed(macType_, v); }
    void SetMacCreator(const QString &v) { changed(macCreator_, v); }
    void SetMimeType(const QString &v) { changed(mimeType_, v); }
    void SetImported(bool v) { registered_ = false, imported_ = v; }
    void SetConformsTo(const QString &v) { changed(conformsTo_, v); }

    // The dialog filter of this type (its name); registers the type first when it is not.
    QString FilterText()
    {
        if (!registered_) {
            registered_ = true;
            ++registrations_;
        }
        return name_;
    }
    bool Registered() const { return registered_; }
    int Registrations() const { return registrations_; }

    // A type of documents the editor opens (imported), with no platform codes, registered once.
    static std::unique_ptr<FileType> Imported(const char *name, const char *extension)
    {
        auto type = std::make_unique<FileType>();
        type->SetName(QString::fromLatin1(name));
        type->SetExtensions(QString::fromLatin1(extension));
        type->SetImported(true);
        type->FilterText();
        return type;
    }

private:
    void changed(QString &field, const QString &value)
    {
        registered_ = false;
        field = value;
    }

    QString name_, extensions_, macType_, macCreator_, mimeType_, conformsTo_, uti_;
    bool imported_ = false;
    bool registered_ = false;
    int registrations_ = 0;
};
