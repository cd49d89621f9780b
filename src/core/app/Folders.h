#pragma once
#include <QString>

// Where the editor keeps its files. One place resolves them so that no path ever
// depends on the current working directory.
//
// - preferences: settings files, recent-files log, program library
// - data: the data folder "VyxK Data" that keeps the object store between runs
// - resources: the bundle data files the project ships (read only)
//
// VYX_HOME moves every writable folder under one directory (tests always set it); the resources
// stay with the program.
namespace Folders {

QString preferences();
QString data();
QString resources();
// The folder that holds the application, given the folder of its executable: the folder of the
// bundle for an executable inside a macOS bundle ("X.app/Contents/MacOS"), else that folder itself.
QString HoldingFolder(const QString &executableFolder);
// Factory files a test brings for its own cases: while that folder exists they are read in place
// of the bundle's (tests; the program never names one). Empty forgets it.
void UseTestResources(const QString &folder);

// Creates the writable folders when they are missing; false when one cannot be made.
bool ensure();

}  // namespace Folders
