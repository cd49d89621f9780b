#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>

#include "app/Diagnostics.h"

// The services of the object store that the layer menus and the rename field call: changing the
// layer structure of a program edit buffer, duplicating a layer, renaming edit buffers. The store
// connects them; one not connected logs the call and changes nothing.
namespace LayerStoreHooks {

inline std::function<void(qint64 channel, qint64 layer, qint64 op, const QByteArray &data)>
    Paste_Layer_Fun_One;
inline std::function<void(qint64 channel, const QByteArray &data)> Insert_Layer;
inline std::function<void(qint64 channel, qint64 layer)> Remove_Layer;
inline std::function<QByteArray()> Initial_Layer;
inline std::function<void(qint64 mode, qint64 channel, qint64 layer)> CALL_Layer_Duplicate;
inline std::function<void(qint64 channel, const QByteArray &name)> Change_ProgNameEdit;
inline std::function<void(qint64 channel, qint64 layer, const QByteArray &name)> Change_ProgLayerNameEdit;
inline std::function<void(const QByteArray &name)> Change_SetupNameEdit;

// Calls a connected service; logs the name of one that is not.
template <typename F, typename... Args> auto call(const F &hook, const char *name, Args &&...args)
{
    if (!hook) {
        Diagnostics::log(QStringLiteral("store service not connected: %1").arg(QLatin1String(name)));
        return decltype(hook(std::forward<Args>(args)...))();
    }
    return hook(std::forward<Args>(args)...);
}

}  // namespace LayerStoreHooks
