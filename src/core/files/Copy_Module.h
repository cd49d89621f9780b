#pragma once
#include <QByteArray>

// The clipboards of the editor.
namespace Copy_Module {

// The layer clipboard: empty until a layer is copied; then the layer's name as a 20-byte field
// (NUL-padded), followed by the layer data between "D_a_t_a-->" and "<--D_a_t_a".
inline QByteArray Copy_Layer;

}  // namespace Copy_Module
