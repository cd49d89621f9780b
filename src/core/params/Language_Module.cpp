#include "Language_Module.h"

namespace Language_Module {

QString TranslateButCap(qint64) { return {}; }
QString TranslateButHelp(qint64) { return {}; }

}  // namespace Language_Module
