#include "ImageBytes.h"

#include "app/Diagnostics.h"
#include "app/Notify.h"

namespace ImageBytes {

void refused(const QString &what)
{
    Diagnostics::log(what);
    emit NOTIFY().statusText(what);
}

}  // namespace ImageBytes
