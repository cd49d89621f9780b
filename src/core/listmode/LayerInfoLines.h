#pragma once
#include <QString>
#include <QStringList>

// The lines the list mode speaks for one layer of the program being edited, as the program
// editor's layer strip shows it.
namespace LayerInfoLines {

struct Captions
{
    QString name;  // the layer's name as its strip shows it
    QString keyMap1, keyMap2;  // "ID name" of each key map, empty for none
    QString lowKey, highKey;  // note names of the ends of the key range ("C2", "C#-1")
};

// Five lines: " Layer n name", "Stereo Yes" or "Stereo No ", the key maps (the second empty for a
// mono layer) and the key zone. An organ program has no layers: one empty line.
QStringList Lines(int layer, const Captions &captions, bool organ);

}  // namespace LayerInfoLines
