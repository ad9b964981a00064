#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>

#include "IsolatedUser.h"
#include "QSettingsStore.h"
#include "SOptions.h"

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
    QVERIFY(!QFileInfo::exists(user.ConfigHome() + QStringLiteral("/..")+ QStringLiteral("/Halvane.conf")));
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
    QTest::newRow("would wrap to non-zero") << QByteArray("[Options]\nRunFirst=99999999999\n") << -1;
    QTest::newRow("would wrap to zero") << QByteArray("[Options]\nRunFirst=4294967296\n") << -1;
    QTest::newRow("fraction") << QByteArray("[Options]\nRunFirst=0.5\n") << -1;
    QTest::newRow("empty") << QByteArray("[Options]\nRunFirst=\n") << -1;
    QTest::newRow("a list") << QByteArray("[Options]\nRunFirst=0, 1\n") << -1;
    QTest::newRow("in another group") << QByteArray("[General]\nRunFirst=0\n") << -1;
    QTest::newRow("empty file") << QByteArray() << -1;
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[Opt\x01ions\n\x80RunFirst", 22) << -1;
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
    // A folder where the file should be: the folder opens, the write cannot land.
    QVERIFY(QDir().mkpath(user.SettingsFile()));
    QSettingsStore store;
    QVERIFY(store.OpenKey(kOptionsKey, true));
    QVERIFY_THROWS_EXCEPTION(StoreError, store.WriteBool(kRunFirstName, false));
}

HALVANE_QT_TEST_MAIN(QSettingsStoreTest)

#include "QSettingsStoreTest.moc"
