#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "IsolatedUser.h"
#include "QSettingsStore.h"
#include "SOptions.h"
#include "SRegistry.h"

using namespace halvane;

// What a user, another program or a run as root left where the store's lock goes.
enum class LockFault {
    StaleOfTheUser,  // no fault: the lock a killed save of the user's left
    Fifo,
    LinkToDevZero,
    Folder,
    FifoAsRemovalLock,
    OwnedByAnotherUser,
    Unreadable,
    InFolderNotWritable,
};
Q_DECLARE_METATYPE(LockFault)

class QSettingsStoreTest : public QObject {
    Q_OBJECT

public:
    explicit QSettingsStoreTest(const testing::IsolatedUser& user) : user(user) {}

private slots:
    void init() { user.Reset(); }

    void keyMapsToTheFileQSettingsUses();
    void keysOfAnotherShapeDoNotOpen();
    void readBool_data();
    void readBool();
    void writeThenRead();
    void openingCreatesTheFolder();
    void fileInTheFolderPlaceDoesNotOpen();
    void failedWriteThrows();
    void noRegularFileReadsAsMissing_data();
    void noRegularFileReadsAsMissing();
    void leftoverLockDoesNotHoldTheSave();
    void whatQSettingsWouldLoseIsNeverRewritten_data();
    void whatQSettingsWouldLoseIsNeverRewritten();
    void onlyAChangeIsWritten_data();
    void onlyAChangeIsWritten();
    void lockThatCannotBeHadCostsNoWait_data();
    void lockThatCannotBeHadCostsNoWait();

private:
    const testing::IsolatedUser& user;
};

void QSettingsStoreTest::keyMapsToTheFileQSettingsUses() {
    const QSettings qtOwn(QStringLiteral("Brevalo"), QStringLiteral("Halvane"));
    QCOMPARE(QSettingsStore::FileForKey(kOptionsKey), qtOwn.fileName());
    QCOMPARE(QSettingsStore::FileForKey(kOptionsKey), user.SettingsFile());
}

void QSettingsStoreTest::keysOfAnotherShapeDoNotOpen() {
    for (const char* key : {"", "Software\\", "Software\\Brevalo\\", "Hardware\\Brevalo\\Halvane\\",
                            "Software\\..\\Halvane\\", "Software\\Bre/valo\\Halvane\\"}) {
        QSettingsStore store;
        QVERIFY2(!store.OpenKey(key, true), key);
        QVERIFY_THROWS_EXCEPTION(StoreError, (void)store.ReadBool("RunFirst"));
    }
    QVERIFY(!QFileInfo::exists(user.ConfigHome() + QStringLiteral("/..") +
                               QStringLiteral("/Halvane.conf")));
}

void QSettingsStoreTest::readBool_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("expected");  // 0 false, 1 true, -1 StoreError

    QTest::newRow("written by the program") << QByteArray("[Options]\nRunFirst=0\n") << 0;
    QTest::newRow("one") << QByteArray("[Options]\nRunFirst=1\n") << 1;
    QTest::newRow("any non-zero") << QByteArray("[Options]\nRunFirst=5\n") << 1;
    QTest::newRow("negative") << QByteArray("[Options]\nRunFirst=-1\n") << 1;
    QTest::newRow("largest DWORD") << QByteArray("[Options]\nRunFirst=4294967295\n") << 1;
    QTest::newRow("text") << QByteArray("[Options]\nRunFirst=abc\n") << -1;
    QTest::newRow("would wrap to non-zero")
        << QByteArray("[Options]\nRunFirst=99999999999\n") << -1;
    QTest::newRow("would wrap to zero") << QByteArray("[Options]\nRunFirst=4294967296\n") << -1;
    QTest::newRow("fraction") << QByteArray("[Options]\nRunFirst=0.5\n") << -1;
    QTest::newRow("empty") << QByteArray("[Options]\nRunFirst=\n") << -1;
    QTest::newRow("a list") << QByteArray("[Options]\nRunFirst=0, 1\n") << -1;
    QTest::newRow("in another group") << QByteArray("[General]\nRunFirst=0\n") << -1;
    QTest::newRow("empty file") << QByteArray() << -1;
    // Read, though never rewritten: QSettings would drop the comment.
    QTest::newRow("a comment") << QByteArray("; mine\n[Options]\nRunFirst=0\n") << 0;
}

void QSettingsStoreTest::readBool() {
    QFETCH(QByteArray, content);
    QFETCH(int, expected);
    user.WriteSettings(content);
    QSettingsStore store;
    QVERIFY(store.OpenKey(kOptionsKey, true));
    if (expected < 0) {
        QVERIFY_THROWS_EXCEPTION(StoreError, (void)store.ReadBool(kRunFirstName));
    } else {
        QCOMPARE(store.ReadBool(kRunFirstName), expected == 1);
    }
}

void QSettingsStoreTest::writeThenRead() {
    for (const bool value : {false, true, false}) {
        QSettingsStore writer;
        QVERIFY(writer.OpenKey(kOptionsKey, true));
        writer.WriteBool(kRunFirstName, value);
        writer.CloseKey();
        QSettingsStore reader;
        QVERIFY(reader.OpenKey(kOptionsKey, false));
        QCOMPARE(reader.ReadBool(kRunFirstName), value);
    }
    QCOMPARE(user.ReadSettings(), QByteArray("[Options]\nRunFirst=0\n"));
}

void QSettingsStoreTest::openingCreatesTheFolder() {
    QSettingsStore store;
    QVERIFY(!store.OpenKey(kOptionsKey, false));
    QVERIFY(!QFileInfo::exists(user.ConfigHome() + QStringLiteral("/Brevalo")));
    QVERIFY(store.OpenKey(kOptionsKey, true));
    QVERIFY(QFileInfo(user.ConfigHome() + QStringLiteral("/Brevalo")).isDir());
    QVERIFY_THROWS_EXCEPTION(StoreError, (void)store.ReadBool(kRunFirstName));
}

void QSettingsStoreTest::fileInTheFolderPlaceDoesNotOpen() {
    // Tests run as root, where permission bits stop nothing: a regular file where the folder
    // should be makes the folder impossible for anyone.
    QFile blocker(user.ConfigHome() + QStringLiteral("/Brevalo"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettingsStore store;
    QVERIFY(!store.OpenKey(kOptionsKey, true));
    QVERIFY_THROWS_EXCEPTION(StoreError, store.WriteBool(kRunFirstName, false));
    QVERIFY(QFileInfo(blocker.fileName()).isFile());
}

void QSettingsStoreTest::failedWriteThrows() {
    // A folder where the file should be: only a regular file is a store, so nothing opens and the
    // write throws; the folder stays.
    QVERIFY(QDir().mkpath(user.SettingsFile()));
    QSettingsStore store;
    QVERIFY(!store.OpenKey(kOptionsKey, true));
    QVERIFY_THROWS_EXCEPTION(StoreError, store.WriteBool(kRunFirstName, false));
    QVERIFY(QFileInfo(user.SettingsFile()).isDir());
}

namespace {

// Runs `work` on a thread of its own and tells whether it ended within `limit` ms. It guards
// against a hang (a FIFO blocks a reader forever, a lock held a whole 30 s), not a speed: a
// hung thread is left behind and dies with the test program.
bool EndsWithin(std::function<void()> work, int limit) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread([work = std::move(work), done] {
        work();
        *done = true;
    }).detach();
    (void)QTest::qWaitFor([&] { return done->load(); }, limit);
    return done->load();
}

}  // namespace

void QSettingsStoreTest::noRegularFileReadsAsMissing_data() {
    QTest::addColumn<bool>("fifo");  // else a folder
    QTest::newRow("a FIFO, which blocks whoever reads it") << true;
    QTest::newRow("a folder") << false;
}

void QSettingsStoreTest::noRegularFileReadsAsMissing() {
    QFETCH(bool, fifo);
    QVERIFY(QDir().mkpath(QFileInfo(user.SettingsFile()).absolutePath()));
    if (fifo) {
        QCOMPARE(mkfifo(QFile::encodeName(user.SettingsFile()).constData(), 0600), 0);
    } else {
        QVERIFY(QDir().mkpath(user.SettingsFile()));
    }
    auto runFirst = std::make_shared<std::atomic<int>>(-1);
    auto saved = std::make_shared<std::atomic<int>>(-1);
    QVERIFY(EndsWithin(
        [runFirst, saved] {
            SOptions options(QSettingsStoreFactory());
            options.Load();
            *runFirst = options.IsRunFirst() ? 1 : 0;
            *saved =
                SRegistry(QSettingsStoreFactory()).WriteBool(kOptionsKey, kRunFirstName, false);
        },
        10000));
    QCOMPARE(runFirst->load(), 1);
    QCOMPARE(saved->load(), 1);  // nothing is written, and nothing reports it
    struct stat status {};
    QCOMPARE(stat(QFile::encodeName(user.SettingsFile()).constData(), &status), 0);
    QCOMPARE(S_ISFIFO(status.st_mode), fifo);
}

void QSettingsStoreTest::leftoverLockDoesNotHoldTheSave() {
    // An empty lock, as a save killed by a file-size limit leaves it: QSettings alone waited 30 s
    // for it on the GUI thread.
    user.WriteSettings("[Options]\nRunFirst=1\n");
    QFile lock(user.SettingsFile() + QStringLiteral(".lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.close();
    QVERIFY(EndsWithin([] { SOptions(QSettingsStoreFactory()).Save(); }, 10000));
    QCOMPARE(user.ReadSettings(), QByteArray("[Options]\nRunFirst=0\n"));
    QVERIFY(!lock.exists());
}

namespace {

struct FileIdentity {
    ino_t inode = 0;
    timespec modified{};
    QByteArray content;

    friend bool operator==(const FileIdentity& a, const FileIdentity& b) {
        return a.inode == b.inode && a.modified.tv_sec == b.modified.tv_sec &&
               a.modified.tv_nsec == b.modified.tv_nsec && a.content == b.content;
    }
};

// The file a path names, through a symlink: a rewrite gives it a new inode and time.
FileIdentity IdentityOf(const QString& path) {
    FileIdentity identity;
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0) return identity;
    identity.inode = status.st_ino;
    identity.modified = status.st_mtim;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) identity.content = file.readAll();
    return identity;
}

// Settings as QSettings writes them, exactly `size` bytes: a group of padding keys after [Options].
QByteArray SettingsOfSize(qint64 size, const QByteArray& runFirst) {
    QByteArray text = "[Options]\nRunFirst=" + runFirst + "\n\n[Padding]\n";
    for (int number = 0; text.size() < size; ++number) {
        const QByteArray key = "k" + QByteArray::number(number).rightJustified(5, '0') + '=';
        const qint64 rest = size - text.size() - key.size() - 1;
        // Lines of 60 bytes' value, and the last one takes what is left.
        text += key + QByteArray(rest > 120 ? 60 : rest, 'v') + '\n';
    }
    return text;
}

// The settings file as a symlink to `target` beside it, or the file itself.
void PlaceSettings(const testing::IsolatedUser& user, const QByteArray& content, bool symlinked) {
    user.WriteSettings(content);
    if (!symlinked) return;
    const QString target = QFileInfo(user.SettingsFile()).absolutePath() + "/mine.txt";
    QVERIFY(QFile::rename(user.SettingsFile(), target));
    QVERIFY(QFile::link(target, user.SettingsFile()));
}

}  // namespace

void QSettingsStoreTest::whatQSettingsWouldLoseIsNeverRewritten_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("symlinked");

    const QByteArray shoppingList("My shopping list\nmilk\neggs = 12\n");
    QTest::newRow("a text of the user's") << shoppingList << false;
    QTest::newRow("a symlink to a text of the user's") << shoppingList << true;
    QByteArray random(4096, '\0');
    QRandomGenerator bytes(20240611);
    bytes.fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    QTest::newRow("random bytes") << random << false;
    QTest::newRow("binary garbage")
        << QByteArray("\x00\xff\xfe[Opt\x01ions\n\x80RunFirst", 22) << false;
    // QSettings stops reading at the NUL and would drop the rest.
    QTest::newRow("a NUL byte") << QByteArray("[Options]\nRunFirst=1\n\0Name=x\n", 29) << false;
    // QSettings would write U+FFFD for each.
    QTest::newRow("bytes that are not UTF-8")
        << QByteArray("[Options]\nName=\xff\xfe\nRunFirst=1\n") << false;
    QTest::newRow("a group left open") << QByteArray("[Options\nRunFirst=1\n") << false;
    // Read, but a rewrite would drop the comment.
    QTest::newRow("a comment") << QByteArray("; mine\n[Options]\nRunFirst=1\n") << false;
    // Settings, and RunFirst=0 in them, but a byte too large to be read: a first run again.
    QTest::newRow("a byte above the size limit")
        << SettingsOfSize(QSettingsStore::kMaxFileSize + 1, "0") << false;
}

void QSettingsStoreTest::whatQSettingsWouldLoseIsNeverRewritten() {
    QFETCH(QByteArray, content);
    QFETCH(bool, symlinked);
    PlaceSettings(user, content, symlinked);
    const FileIdentity before = IdentityOf(user.SettingsFile());
    QCOMPARE(before.content.size(), content.size());

    SOptions options(QSettingsStoreFactory());
    options.Load();
    QVERIFY(options.IsRunFirst());
    options.Save();

    QVERIFY(IdentityOf(user.SettingsFile()) == before);
    QCOMPARE(QFileInfo(user.SettingsFile()).isSymLink(), symlinked);
}

void QSettingsStoreTest::onlyAChangeIsWritten_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("symlinked");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("a first run") << QByteArray("[Options]\nRunFirst=1\n") << false
                                 << QByteArray("[Options]\nRunFirst=0\n");
    QTest::newRow("an empty file")
        << QByteArray() << false << QByteArray("[Options]\nRunFirst=0\n");
    // QSettings would write "RunFirst=0": the file as it was shows nothing was written.
    QTest::newRow("already 0, as a person spaces it")
        << QByteArray("[Options]\nRunFirst = 0\n") << false
        << QByteArray("[Options]\nRunFirst = 0\n");
    QTest::newRow("other groups are kept")
        << QByteArray("[General]\nname=x\n[Options]\nRunFirst=1\n") << false
        << QByteArray("[General]\nname=x\n\n[Options]\nRunFirst=0\n");
    QTest::newRow("a symlink to settings: the target is written, the link stays")
        << QByteArray("[Options]\nRunFirst=1\n") << true << QByteArray("[Options]\nRunFirst=0\n");
    const qint64 limit = QSettingsStore::kMaxFileSize;
    QTest::newRow("large settings, at the size limit")
        << SettingsOfSize(limit, "1") << false << SettingsOfSize(limit, "0");
}

void QSettingsStoreTest::onlyAChangeIsWritten() {
    QFETCH(QByteArray, content);
    QFETCH(bool, symlinked);
    QFETCH(QByteArray, saved);
    PlaceSettings(user, content, symlinked);
    const FileIdentity before = IdentityOf(user.SettingsFile());

    SOptions(QSettingsStoreFactory()).Save();
    const FileIdentity first = IdentityOf(user.SettingsFile());
    QCOMPARE(first.content, saved);
    if (content == saved) QVERIFY(first == before);
    QCOMPARE(QFileInfo(user.SettingsFile()).isSymLink(), symlinked);

    // The program closed again: RunFirst is 0 already.
    SOptions(QSettingsStoreFactory()).Save();
    QVERIFY(IdentityOf(user.SettingsFile()) == first);
    SOptions options(QSettingsStoreFactory());
    options.Load();
    QVERIFY(!options.IsRunFirst());
}

namespace {

// The user a child runs as. As root, permissions stop nothing, so root's children run as
// "nobody", as a user's run does; anyone else runs children as themselves.
struct ChildUser {
    uid_t uid = getuid();
    gid_t gid = getgid();
    bool dropsRoot = false;
};

ChildUser UserForChildren() {
    ChildUser user;
    if (geteuid() != 0) return user;
    if (const passwd* nobody = getpwnam("nobody")) {
        user = {nobody->pw_uid, nobody->pw_gid, true};
    }
    return user;
}

bool ChangeOwner(const QString& path, const ChildUser& owner) {
    return lchown(QFile::encodeName(path).constData(), owner.uid, owner.gid) == 0;
}

// A lock a save killed an hour ago left behind, as QLockFile writes it.
bool LeaveStaleLock(const QString& path) {
    QFile lock(path);
    if (!lock.open(QIODevice::WriteOnly)) return false;
    lock.write("2147483646\nhalvane\nanother-host\n");
    lock.flush();
    return lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                            QFileDevice::FileModificationTime);
}

// The child program where the child's user can run it. A build folder may sit below a folder only
// its owner enters (a clone in a fresh mktemp -d): a child that has dropped root gets a copy in a
// folder anyone may enter.
QString ChildProgramFor(const ChildUser& child) {
    const QString built = QStringLiteral(HALVANE_OPTIONS_CHILD);
    if (!child.dropsRoot) return built;
    static QTemporaryDir shared;
    const QString copy = shared.filePath(QStringLiteral("OptionsChild"));
    if (!QFileInfo::exists(copy)) {
        if (!shared.isValid() || !QFile::copy(built, copy)) return built;
        chmod(QFile::encodeName(shared.path()).constData(), 0755);
        chmod(QFile::encodeName(copy).constData(), 0755);
    }
    return copy;
}

mode_t TypeAt(const QString& path) {
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

}  // namespace

void QSettingsStoreTest::lockThatCannotBeHadCostsNoWait_data() {
    QTest::addColumn<LockFault>("fault");
    QTest::newRow("a stale lock of the user's: removed, and the value saved")
        << LockFault::StaleOfTheUser;
    // Opening it blocks until a writer comes, which is never.
    QTest::newRow("a FIFO") << LockFault::Fifo;
    // QLockFile reads the owner's line, which never ends.
    QTest::newRow("a symlink to /dev/zero") << LockFault::LinkToDevZero;
    QTest::newRow("a folder") << LockFault::Folder;
    // QLockFile takes "<lock>.rmlock" before it removes a stale lock.
    QTest::newRow("a stale lock and a FIFO as its removal lock") << LockFault::FifoAsRemovalLock;
    // Left by a run as root with the user's HOME: the user cannot open it to remove it.
    QTest::newRow("a lock owned by another user") << LockFault::OwnedByAnotherUser;
    QTest::newRow("an unreadable lock") << LockFault::Unreadable;
    QTest::newRow("a lock in a folder the user cannot write") << LockFault::InFolderNotWritable;
}

void QSettingsStoreTest::lockThatCannotBeHadCostsNoWait() {
    QFETCH(LockFault, fault);
    const ChildUser child = UserForChildren();
    if (fault == LockFault::OwnedByAnotherUser && !child.dropsRoot) {
        QSKIP("only root can make a file another user owns");
    }
    const QString settingsFile = user.SettingsFile();
    const QString folder = QFileInfo(settingsFile).absolutePath();
    const QString lock = settingsFile + QStringLiteral(".lock");
    const QByteArray content("[Options]\nRunFirst=1\n");
    user.WriteSettings(content);
    const auto restore =
        qScopeGuard([&folder] { chmod(QFile::encodeName(folder).constData(), 0755); });
    if (child.dropsRoot) {
        // The child must reach the folder; what it may change there each row sets.
        const QByteArray home = QFile::encodeName(QFileInfo(user.ConfigHome()).absolutePath());
        QCOMPARE(chmod(home.constData(), 0711), 0);
        QVERIFY(ChangeOwner(settingsFile, child));
        if (fault != LockFault::InFolderNotWritable) QVERIFY(ChangeOwner(folder, child));
    }
    const QByteArray lockPath = QFile::encodeName(lock);
    switch (fault) {
        case LockFault::StaleOfTheUser:
            QVERIFY(LeaveStaleLock(lock));
            QVERIFY(ChangeOwner(lock, child));
            break;
        case LockFault::Fifo:
            QCOMPARE(mkfifo(lockPath.constData(), 0666), 0);
            break;
        case LockFault::LinkToDevZero:
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), lock));
            break;
        case LockFault::Folder:
            QVERIFY(QDir().mkpath(lock));
            break;
        case LockFault::FifoAsRemovalLock:
            QVERIFY(LeaveStaleLock(lock));
            QVERIFY(ChangeOwner(lock, child));
            QCOMPARE(mkfifo(QFile::encodeName(lock + QStringLiteral(".rmlock")).constData(), 0666),
                     0);
            break;
        case LockFault::OwnedByAnotherUser:
            QVERIFY(LeaveStaleLock(lock));  // root's, 0644
            break;
        case LockFault::Unreadable:
            QVERIFY(LeaveStaleLock(lock));
            QVERIFY(ChangeOwner(lock, child));
            QCOMPARE(chmod(lockPath.constData(), 0), 0);
            break;
        case LockFault::InFolderNotWritable:
            QVERIFY(LeaveStaleLock(lock));
            QVERIFY(ChangeOwner(lock, child));
            // As root the folder stays root's; anyone else takes their own write right away.
            if (!child.dropsRoot) QCOMPARE(chmod(QFile::encodeName(folder).constData(), 0555), 0);
            break;
    }
    const mode_t lockType = TypeAt(lock);

    // A lock wait far beyond the guard: a store that waits for this lock fails the test.
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (child.dropsRoot) {
        process.setChildProcessModifier([child] {
            if (setgroups(0, nullptr) != 0 || setgid(child.gid) != 0 || setuid(child.uid) != 0) {
                _exit(125);
            }
        });
    }
    process.start(ChildProgramFor(child), {QStringLiteral("60000")});
    QVERIFY(process.waitForStarted(10000));
    const bool ended = process.waitForFinished(20000);
    if (!ended) {
        process.kill();
        process.waitForFinished(10000);
    }
    QVERIFY2(ended, "the save hangs, or waits for a lock that cannot be had");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(process.readAllStandardOutput(), QByteArray("RunFirst=1\n"));
    if (fault == LockFault::StaleOfTheUser) {
        QCOMPARE(user.ReadSettings(), QByteArray("[Options]\nRunFirst=0\n"));
        QCOMPARE(TypeAt(lock), mode_t(0));
    } else {
        QCOMPARE(user.ReadSettings(), content);  // not saved: a first run again next time
        QCOMPARE(TypeAt(lock), lockType);        // and the user's file is where it was
    }
}

HALVANE_QT_TEST_MAIN(QSettingsStoreTest)

#include "QSettingsStoreTest.moc"
