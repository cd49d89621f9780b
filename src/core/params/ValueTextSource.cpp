/*
 * Formats values in plain decimal wherever an area supplies no text of its own, and finds the
 * source that callers read. The base methods use only v and ignore the other arguments, so a
 * derived class overrides just the texts it has words for.
 */
#include "ValueTextSource.h"

#include "app/ViewRegistry.h"

QString ValueTextSource::layerText(qint64, qint64, qint64, qint64 v) const
{
    return QString::number(v);
}

QString ValueTextSource::dspText(qint64, qint64, qint64 v) const
{
    return QString::number(v);
}

QString ValueTextSource::setupText(qint64, qint64 v) const
{
    return QString::number(v);
}

QString ValueTextSource::midiText(qint64, qint64 v) const
{
    return QString::number(v);
}

QString ValueTextSource::fxValueText(qint64, qint64, qint64 v) const
{
    return QString::number(v);
}

QString ValueTextSource::fxModText(qint64, qint64, qint64, qint64, qint64 v) const
{
    return QString::number(v);
}

QString ValueTextSource::fxComText(qint64, qint64 v) const
{
    return QString::number(v);
}

QString ValueTextSource::prgCommonText(qint64, qint64, qint64 v) const
{
    return QString::number(v);
}

QString ValueTextSource::organText(qint64, qint64, qint64 v) const
{
    return QString::number(v);
}

const ValueTextSource &ValueTextSource::editor()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ValueTextSource decimal;
    const ValueTextSource *installed = ViewRegistry::Require<ValueTextSource>("the value texts");
    // The lookup is repeated on each call, so a source installed later takes effect at once.
    return installed ? *installed : decimal;
}
