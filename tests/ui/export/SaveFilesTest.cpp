// Saving is all or nothing: the command line's --export (what Ctrl+S saves)
// on a full disk and with a folder or a dangling link in the place of one of
// its files, and a single file on a full disk and past the size a process
// may write. The full disk is a small file system (tmpfs) that
// with-small-disk.sh mounts at $BANDWELL_SMALL_DISK where it can (as root);
// elsewhere those cases are skipped and say so.
#include "export/SaveFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

struct Outcome {
    int status = -1;
    QByteArray err;
};

Outcome Run(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(BANDWELL_PROGRAM), arguments);
    if (!process.waitForFinished(120000)) return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardError()};
}

QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

constexpr char NoSmallDisk[] =
    "no small file system to fill: with-small-disk.sh mounts one at BANDWELL_SMALL_DISK only as root with "
    "mount namespaces (unshare --mount)";

// Everything under a folder, hidden entries too: each file's bytes, each
// folder and link marked as such. The filler of a full disk counts by name.
using Tree = QMap<QString, QByteArray>;
Tree Snapshot(const QString& folder)
{
    Tree tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = QDir(folder).relativeFilePath(path);
        if (info.isSymLink()) {
            tree[name] = "link to " + info.symLinkTarget().toUtf8();
        } else if (info.isDir()) {
            tree[name] = "folder";
        } else if (info.fileName() == QLatin1String("filler")) {
            tree[name] = "filler";
        } else {
            QFile file(path);
            QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
            // A PDF records when it was made; the rest stays byte for byte.
            if (name.endsWith(QLatin1String(".pdf")))
                bytes = QString::fromLatin1(bytes)
                            .replace(QRegularExpression(QStringLiteral("/CreationDate \\(D:[^)]*\\)")), "/CreationDate ()")
                            .toLatin1();
            tree[name] = bytes;
        }
    }
    return tree;
}

long PageSize() { return sysconf(_SC_PAGESIZE); }

// The pages a file system of whole pages (tmpfs) gives the files.
long PagesOf(const Tree& files)
{
    long pages = 0;
    for (const QByteArray& bytes : files) pages += (bytes.size() + PageSize() - 1) / PageSize();
    return pages;
}

long FreePages(const QString& folder)
{
    struct statvfs disk {};
    if (statvfs(QFile::encodeName(folder).constData(), &disk) != 0) return -1;
    return static_cast<long>(disk.f_bavail * disk.f_frsize / PageSize());
}

// Fills the disk until `spare` pages are left.
bool LeaveFree(const QString& disk, long spare)
{
    QFile filler(disk + "/filler");
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    const QByteArray page(PageSize(), '\0');
    for (long pages = FreePages(disk) - spare; pages > 0; --pages)
        if (filler.write(page) != page.size()) return false;
    filler.close();
    return FreePages(disk) == spare;
}

// Every file of a process is cut at `bytes` while it lives (RLIMIT_FSIZE):
// a write beyond fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*signal_)(int) = nullptr;
};

QByteArray Text(int size, char fill)
{
    QByteArray text(size, fill);
    for (int i = 79; i < size; i += 80) text[i] = '\n';
    return text;
}

}  // namespace

class SaveFilesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir scratch_;
    QString disk_ = qEnvironmentVariable("BANDWELL_SMALL_DISK");
    QMap<QString, Tree> references_;

    // Empties the small disk for the next case.
    bool EmptyDisk() const
    {
        bool emptied = true;
        for (const QString& name : QDir(disk_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            const QFileInfo info(disk_ + '/' + name);
            emptied = (info.isDir() && !info.isSymLink() ? QDir(info.filePath()).removeRecursively()
                                                          : QFile::remove(info.filePath())) &&
                      emptied;
        }
        return emptied;
    }

    // What --export writes for these arguments on a disk with room.
    const Tree& Reference(const QStringList& arguments)
    {
        const QString key = arguments.join(' ');
        if (!references_.contains(key)) {
            const QString folder = scratch_.filePath(QStringLiteral("reference-%1").arg(references_.size()));
            const Outcome outcome = Run(QStringList{"--export", folder} + arguments);
            if (outcome.status == 0) references_[key] = Snapshot(folder);
        }
        return references_[key];
    }

    // A folder with the files of an earlier export (other inputs).
    Tree EarlierSet(const QString& folder, const QStringList& arguments)
    {
        const Outcome outcome = Run(QStringList{"--export", folder, "--donor", "1E17", "--bias", "0.2"} + arguments);
        return outcome.status == 0 ? Snapshot(folder) : Tree();
    }

private slots:
    void initTestCase() { QVERIFY(scratch_.isValid()); }

    // A disk with `spare` pages free: the export fits exactly when they are
    // as many as its files take; one page less, and nothing of it is left,
    // the folder holds what it held (nothing, or an earlier set byte for
    // byte) and the message gives the system's reason.
    void exportOnAFullDiskIsAllOrNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("earlier");
        QTest::addColumn<QString>("room");  // the pages left free, by the pages the export needs
        const QStringList png, pdf{"--format", "pdf"}, svg{"--format", "svg"}, solved{"--solve", "--bias", "0.4"};
        for (const auto& [name, arguments] : {std::pair{"png", png}, {"pdf", pdf}, {"svg", svg}, {"solve", solved}}) {
            for (const bool earlier : {false, true}) {
                const char* into = earlier ? "over an earlier set" : "new folder";
                // none: the first file fails; half: files written, then a
                // large one cut short; one page short: the last file fails
                // (values.txt, which fits the write buffer: formerly found
                // only when it was flushed, and left empty).
                for (const char* room : {"none", "half", "one page short", "exactly enough"})
                    QTest::addRow("%s, %s, %s", name, into, room) << arguments << earlier << QString(room);
            }
        }
    }
    void exportOnAFullDiskIsAllOrNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, earlier);
        QFETCH(QString, room);
        if (disk_.isEmpty()) QSKIP(NoSmallDisk);
        QVERIFY(EmptyDisk());
        const Tree& reference = Reference(arguments);
        QVERIFY(!reference.isEmpty());
        const long need = PagesOf(reference);
        const QString folder = disk_ + "/results";
        if (earlier) QVERIFY(!EarlierSet(folder, arguments).isEmpty());
        const long spare = room == "none" ? 0 : room == "half" ? need / 2 : room == "one page short" ? need - 1 : need;
        QVERIFY(LeaveFree(disk_, spare));
        const Tree before = Snapshot(disk_);

        const Outcome outcome = Run(QStringList{"--export", folder} + arguments);
        if (spare >= need) {
            QCOMPARE(outcome.status, 0);
            QCOMPARE(Snapshot(folder), reference);
            return;
        }
        QCOMPARE(outcome.status, 3);
        const QString err = QString::fromLocal8Bit(outcome.err);
        QVERIFY2(err.contains(folder + '/') && err.contains(Reason(ENOSPC)), qPrintable(err));
        QCOMPARE(Snapshot(disk_), before);
    }

    // A folder or a dangling link where one file of the set goes: the files
    // before it are not replaced either, and what stands in the way stays.
    void aFileThatCannotGoInLeavesTheEarlierSet_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<bool>("link");
        for (const char* name : {"current-voltage.csv", "potential.png", "values.txt", "numerical-profiles.csv"}) {
            QTest::addRow("folder as %s", name) << name << false;
            QTest::addRow("dangling link as %s", name) << name << true;
        }
    }
    void aFileThatCannotGoInLeavesTheEarlierSet()
    {
        QFETCH(QString, blocked);
        QFETCH(bool, link);
        const QString parent = scratch_.filePath(QStringLiteral("blocked-%1-%2").arg(blocked).arg(link));
        const QString folder = parent + "/results";
        const QStringList arguments{"--solve", "--bias", "0.3"};
        QVERIFY(!EarlierSet(folder, arguments).isEmpty());
        const QString path = folder + '/' + blocked;
        QVERIFY(QFile::remove(path));
        if (link) {
            QVERIFY(QFile::link(scratch_.filePath("missing/" + blocked), path));
        } else {
            QVERIFY(QDir().mkpath(path + "/inside"));
        }
        const Tree before = Snapshot(parent);

        const Outcome outcome = Run(QStringList{"--export", folder} + arguments);
        QCOMPARE(outcome.status, 3);
        const QString err = QString::fromLocal8Bit(outcome.err);
        QVERIFY2(err.contains(path) && err.contains(Reason(link ? ENOENT : EISDIR)), qPrintable(err));
        QCOMPARE(Snapshot(parent), before);
    }

    // One file saved over an earlier one (a chart's Save as…) that cannot
    // be written whole: an exception with the system's reason, and the
    // earlier file byte for byte. Small enough for the write buffer, the
    // new text reaches the disk only when the file is committed.
    void failedSaveLeavesTheEarlierFileWhole_data()
    {
        QTest::addColumn<bool>("fullDisk");  // else a size limit on the process's files
        QTest::addColumn<int>("size");
        for (const bool fullDisk : {true, false}) {
            const char* how = fullDisk ? "full disk" : "file size limit";
            QTest::addRow("%s, buffered", how) << fullDisk << 3000;
            QTest::addRow("%s, large", how) << fullDisk << 300000;
        }
    }
    void failedSaveLeavesTheEarlierFileWhole()
    {
        QFETCH(bool, fullDisk);
        QFETCH(int, size);
        if (fullDisk && disk_.isEmpty()) QSKIP(NoSmallDisk);
        if (fullDisk) QVERIFY(EmptyDisk());
        const QString folder = fullDisk ? disk_ : scratch_.filePath("limited");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/chart.csv";
        const QByteArray earlier = Text(1000, 'e');
        SaveBytes(path, earlier);
        if (fullDisk) QVERIFY(LeaveFree(disk_, 0));
        const Tree before = Snapshot(folder);
        try {
            if (fullDisk) {
                SaveBytes(path, Text(size, 'n'));
            } else {
                const FileSizeLimit limit(2000);
                SaveBytes(path, Text(size, 'n'));
            }
            QFAIL("saved");
        } catch (const WriteError& error) {
            QCOMPARE(error.Path(), path);
            QCOMPARE(error.Reason(), Reason(fullDisk ? ENOSPC : EFBIG));
        }
        QCOMPARE(Snapshot(folder), before);
    }
};

QTEST_GUILESS_MAIN(SaveFilesTest)

#include "SaveFilesTest.moc"
