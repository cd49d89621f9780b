#include <QApplication>
#include <QMainWindow>

#include "app/Folders.h"
#include "app/MessageBoxUserInterface.h"
#include "app/UserInterface.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VyxK Editor"));
    QApplication::setOrganizationName(QStringLiteral("Vyx"));

    MessageBoxUserInterface ui;
    UserInterface::install(&ui);
    Folders::ensure();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral(" VyxK Editor"));
    window.resize(1024, 640);
    window.show();

    const int rc = QApplication::exec();
    UserInterface::install(nullptr);
    return rc;
}
