#pragma once
#include <QString>
#include <QtGlobal>

// Translations of push-button captions and help tags by the button's translation number.
// The editor ships no translations: every number gives the empty text, so each button keeps
// the caption and help tag its window gives it.
namespace Language_Module {

QString TranslateButCap(qint64 tranID);
QString TranslateButHelp(qint64 tranID);

}  // namespace Language_Module
