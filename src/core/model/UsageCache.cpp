#include "UsageCache.h"


UsageCache::UsageCache(Source source, bool &valid)
    : source_(std::move(source))
    , valid_(valid)
{
}

void UsageCache::Find(quint64 store, qint64 id, QStringList &rows, const std::function<void(int)> &progress)
{
    if (id == 0)
        return;
    if (!valid_ || table_.empty() || store != store_) {
        store_ = store;
        scan(id, rows, progress);
        return;
    }
    for (int c = 1; c <= source_.lastContainer; ++c) {
        if (!source_.present(c))
            continue;
        // A container that gained slots since the scan has no value for them: they match nothing.
        const std::vector<qint64> &values = table_[size_t(c)];
        const int count = qMin(source_.slotCount(c), int(values.size()));
        for (int k = 0; k < count; ++k)
            if (values[size_t(k)] == id)
                rows.append(source_.row(c, k));
    }
}

void UsageCache::scan(qint64 id, QStringList &rows, const std::function<void(int)> &progress)
{
    valid_ = false;
    table_.assign(size_t(source_.lastContainer) + 1, {});
    for (int c = 1; c <= source_.lastContainer; ++c) {
        if (source_.present(c)) {
            std::vector<qint64> &values = table_[size_t(c)];
            const int count = source_.slotCount(c);
            values.resize(size_t(qMax(count, 0)));
            for (int k = 0; k < count; ++k) {
                values[size_t(k)] = source_.value(c, k);
                if (values[size_t(k)] == id)
                    rows.append(source_.row(c, k));
            }
        }
        if (progress)
            progress(c);
    }
    valid_ = true;
}

QString UsageRow(int id, const QByteArray &name, const QString &label)
{
    return QStringLiteral("%1  %2:  %3")
        .arg(id, 4, 10, QLatin1Char('0'))
        .arg(QString::fromLatin1(name), label);
}
