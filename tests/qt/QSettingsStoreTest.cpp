#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>
#include <sys/stat.h>

#include "HalvaneApplication.h"
#include "IsolatedUser.h"
#include "QSettingsStore.h"
#include "SOptions.h"
#include "SRegistry.h"

using namespace halvane;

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
    QTest::newRow("binary garbage")
        << QByteArray("\x00\xff\xfe[Opt\x01ions\n\x80RunFirst", 22) << -1;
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
    QTest::qWaitFor([&] { return done->load(); }, limit);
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

HALVANE_QT_TEST_MAIN(QSettingsStoreTest)

#include "QSettingsStoreTest.moc"
