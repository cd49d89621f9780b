#pragma once
#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>

class ColStrClass;

// The layer-parameter catalogue (a name and a raw range per layer-parameter number, filled on
// first need) and the layer mixer's favourites: saved sets of its five parameter columns.
namespace GEN_StrLayer_Module {

inline constexpr int kLayerParams = 501;   // layer-parameter numbers 0 .. 500

inline std::array<QString, kLayerParams> LR_Label;
inline std::array<qint64, kLayerParams> LR_Min{};
inline std::array<qint64, kLayerParams> LR_Max{};
inline bool LoadKLAYLabels_OK = false;

// Fills the catalogue the first time; later calls change nothing.
void LoadKLYRLabels();

// The catalogue name of a number; empty for a number without an entry or outside 0 .. 500.
QString LayerParamName(qint64 number);

// "Alg Alt Input" stores "None" as 127, outside the 0 .. 32 its controls step over: the top
// step of its range stands for it. Other parameters store their steps unchanged.
qint64 LayerValueOfStep(qint64 number, qint64 step);
qint64 LayerStepOfValue(qint64 number, qint64 value);

// --- layer-mixer favourites

inline constexpr int kColumns = 5;
// The layer-parameter numbers of the layer mixer's five columns.
inline std::array<qint64, kColumns> PARAMLAY{};

// A favourite entry holds one byte per column, the column's layer-parameter number. An entry with
// a number that a byte of a text line cannot carry (above 255, or a line end, 10 or 13) holds the
// five numbers in decimal, separated by single blanks, instead.
QString FavouriteEntry(const std::array<qint64, kColumns> &columns);
// The five numbers of an entry: its decimal form, else its first five bytes; false for an entry
// of fewer than five bytes.
bool FavouriteColumns(const QString &entry, std::array<qint64, kColumns> &columns);
// What applying an entry writes over `columns`: all five from a whole entry, and from an entry of
// fewer than five bytes the columns its bytes give, the rest kept; false when it gives none.
bool FavouriteColumnsOver(const QString &entry, std::array<qint64, kColumns> &columns);
// The display text of an entry: the five catalogue names joined by " | "; an entry of fewer than
// five bytes names its bytes and leaves the missing columns' names empty.
QString FavouriteText(const QString &entry);

// The favourites file "hvyxlfav.ini" in the preferences folder.
QString FavouritesPath();

// "R" gives the layer mixer a new list holding the file's favourites, one entry per line that is
// not empty, taken whole (an empty list when there is no file); "W" writes the list to the file
// whole, one entry per line, replacing it safely; any other mode does nothing. False when the file
// could not be read or written; the list and the file then stay as they were.
bool ReadWriteLayF(const QString &mode, std::unique_ptr<ColStrClass> &LFav);

}  // namespace GEN_StrLayer_Module
