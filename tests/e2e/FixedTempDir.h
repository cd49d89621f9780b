#pragma once
#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>
#include <memory>

// An empty folder of the test files whose path is the same in every run ("/tmp/vyx-e2e-files"),
// so that a window showing a file's path looks the same each time it is photographed. Runs at
// the same time (in other build folders) take turns through a lock file; one that cannot have the
// folder within a minute gets a folder of a random name instead and goes on.
class FixedTempDir
{
public:
    FixedTempDir()
        : lock_(QDir::temp().filePath(QStringLiteral("vyx-e2e-files.lock")))
    {
        lock_.setStaleLockTime(0);  // a lock whose process has died is taken over, however young
        if (lock_.tryLock(60000)) {
            path_ = QDir::temp().filePath(QStringLiteral("vyx-e2e-files"));
            QDir(path_).removeRecursively();
            QDir().mkpath(path_);
        } else {
            random_ = std::make_unique<QTemporaryDir>();
            path_ = random_->path();
        }
    }
    ~FixedTempDir()
    {
        if (!random_) {
            QDir(path_).removeRecursively();
            lock_.unlock();
        }
    }
    FixedTempDir(const FixedTempDir &) = delete;
    FixedTempDir &operator=(const FixedTempDir &) = delete;

    bool isValid() const { return QDir(path_).exists(); }
    QString path() const { return path_; }
    QString filePath(const QString &name) const { return QDir(path_).filePath(name); }

private:
    QLockFile lock_;
    std::unique_ptr<QTemporaryDir> random_;
    QString path_;
};
