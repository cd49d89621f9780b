#pragma once
#include <QApplication>

// The toolkit's application object of the editor. Every event passes through notify, where an
// exception that escaped its handler is caught and handed to App::Event_UnhandledException.
class VyxApplication : public QApplication
{
    Q_OBJECT
public:
    VyxApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
