#pragma once
#include <QtGlobal>
#include <array>

// The editor's fixed theme colours and the colour schemes of the grid list, as hex RGB.
namespace ThemeColours {

inline constexpr quint32 kEdit = 0x141618;              // editor background
inline constexpr quint32 kGroupCaption = 0xBBF3FD;      // captions of skinned groups and panels
inline constexpr quint32 kEnvelopeBack = 0x141A1B;
inline constexpr quint32 kEnvelopeGrid = 0x404040;
inline constexpr quint32 kEnvelopeFill = 0x31270B;
inline constexpr quint32 kEnvelopeDraw = 0xC9910E;
inline constexpr quint32 kEnvelopeFillAlt = 0x0C2836;
inline constexpr quint32 kEnvelopeDrawAlt = 0x0DB7CA;
inline constexpr quint32 kEnvelopeGridAlt = 0x0DB7CA;   // the same cyan as the alternative line

inline constexpr int kGridColours = 13;
using GridScheme = std::array<quint32, kGridColours>;

// The 13 colours of a grid scheme: 2; 5 and 7; 8; every other number takes the last column.
GridScheme GridColours(qint64 scheme);

}  // namespace ThemeColours
