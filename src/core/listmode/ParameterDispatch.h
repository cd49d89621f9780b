#pragma once
#include <QString>
#include <optional>

// Which parameter a chosen name of the spoken list mode means. A name alone is ambiguous ("Out
// Gain" is a master EQ, a master compressor and a program-common parameter), so the title of the
// parameter list on show decides the catalogue and the page table: the mode code ("MT", "MM",
// "MX", "MEQ", "MCP", "SX", "PRG", "LAY", "ZON", "STP", "Qrn").
namespace ParameterDispatch {

struct Result
{
    qint64 number = -1;  // -1: nothing to show
    QString mode;        // empty when number is -1
};

// Titles are compared exactly: letter case, blanks and a closing carriage return count. A name the
// title's catalogue does not hold gives -1, so nothing is bound or spoken.
Result Dispatch(const QString &title, const QString &name);

// The status line of a dispatch: "Parameter: ", the line end, the name, two blanks, the number.
QString StatusLine(const QString &name, qint64 number);

}  // namespace ParameterDispatch
