#include "ImageBytes.h"

#include "app/Refusals.h"

namespace ImageBytes {

// Passes the text on unchanged to Refusals::Tell.
void refused(const QString &what)
{
    Refusals::Tell(what);
}

}  // namespace ImageBytes
