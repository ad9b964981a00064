#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QMessageBox>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "ApplicationIdentity.h"
#include "HalvaneApplication.h"

namespace halvane::testing {

// A user of its own for one test program: fresh HOME and XDG_CONFIG_HOME, and a fake xdg-open
// first on PATH that appends each address it is given to a file, so no test touches the real
// user's settings or opens a real browser. Set up before the application object, which reads
// PATH once for the browser.
class IsolatedUser {
public:
    IsolatedUser() {
        QDir(root.path()).mkpath(QStringLiteral("home"));
        QDir(root.path()).mkpath(QStringLiteral("config"));
        QDir(root.path()).mkpath(QStringLiteral("bin"));
        qputenv("HOME", QFile::encodeName(Path("home")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ConfigHome()));
        // A desktop session would make Qt ask its own opener instead of xdg-open.
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID", "BROWSER"}) {
            qunsetenv(name);
        }
        QFile opener(Path("bin/xdg-open"));
        opener.open(QIODevice::WriteOnly);
        opener.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/../opened.txt\"\n");
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(Path("bin")) + ':' + qgetenv("PATH"));
    }

    [[nodiscard]] QString Path(const char* relative) const {
        return root.filePath(QString::fromUtf8(relative));
    }
    [[nodiscard]] QString ConfigHome() const { return Path("config"); }
    [[nodiscard]] QString SettingsFile() const { return Path("config/Brevalo/Halvane.conf"); }

    // The addresses the fake xdg-open was given, in order.
    [[nodiscard]] QStringList OpenedUrls() const {
        QFile record(Path("opened.txt"));
        if (!record.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // A clean config folder and no opened addresses.
    void Reset() const {
        QDir(ConfigHome()).removeRecursively();
        QDir(root.path()).mkpath(QStringLiteral("config"));
        QFile::remove(Path("opened.txt"));
    }

    // A settings file with these lines, as the program or a user left it.
    void WriteSettings(const QByteArray& content) const {
        QDir().mkpath(QFileInfo(SettingsFile()).absolutePath());
        QFile file(SettingsFile());
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        file.flush();
        // QSettings keeps a parsed file until its size or time changes: two quick writes of the
        // same size within its clock's tick would read as the first. Each write gets its own time.
        static int writes = 0;
        file.setFileTime(QDateTime::currentDateTime().addSecs(-1000 + ++writes),
                         QFileDevice::FileModificationTime);
    }

    [[nodiscard]] QByteArray ReadSettings() const {
        QFile file(SettingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir root;
};

// What a message box showed before a test clicked its OK.
struct SeenBox {
    int count = 0;
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    const QWidget* parent = nullptr;
    const QWindow* transientParent = nullptr;  // the native window the box stands over
    Qt::WindowFlags flags;
    QRect place;  // the frame, on the screen
    QRect workArea;  // the available area of the box's screen
    Qt::WindowModality modality = Qt::NonModal;
    bool windowVisible = false;  // any other top-level window shown at that moment
};

// Watches for message boxes while it lives and accepts each with its OK button, noting what it
// showed. Boxes run their own event loop, so the watch is a timer inside that loop.
class BoxAccepter {
public:
    BoxAccepter() {
        QObject::connect(&timer, &QTimer::timeout, [this] { AcceptOpenBoxes(); });
        timer.start(10);
    }

    [[nodiscard]] const SeenBox& Seen() const { return seen; }

private:
    void AcceptOpenBoxes() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box == nullptr || !box->isVisible()) continue;
            ++seen.count;
            seen.text = box->text();
            seen.caption = box->windowTitle();
            seen.icon = box->icon();
            seen.buttons = static_cast<int>(box->buttons().size());
            seen.parent = box->parentWidget();
            seen.transientParent =
                box->windowHandle() != nullptr ? box->windowHandle()->transientParent() : nullptr;
            seen.flags = box->windowFlags();
            seen.place = box->frameGeometry();
            seen.workArea = box->screen()->availableGeometry();
            seen.modality = box->windowModality();
            seen.windowVisible = false;
            for (QWidget* other : QApplication::topLevelWidgets()) {
                if (other != box && other->isVisible()) seen.windowVisible = true;
            }
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                QTest::mouseClick(ok, Qt::LeftButton);
            } else {
                box->reject();
            }
        }
    }

    QTimer timer;
    SeenBox seen;
};

// A desktop whose text is set larger, as a user sets it (HALVANE_TEST_DESKTOP_POINTS=13.5): the
// application font a platform theme would give.
inline void UseDesktopTextOfTheEnvironment() {
    const QByteArray points = qgetenv("HALVANE_TEST_DESKTOP_POINTS");
    if (points.isEmpty()) return;
    QFont font = QApplication::font();
    font.setPointSizeF(points.toDouble());
    QApplication::setFont(font);
}

}  // namespace halvane::testing

// The test program's main: an isolated user, then the program's own application object.
#define HALVANE_QT_TEST_MAIN(TestClass)                      \
    int main(int argc, char** argv) {                        \
        halvane::testing::IsolatedUser isolatedUser;         \
        halvane::HalvaneApplication application(argc, argv); \
        halvane::SetApplicationIdentity();                   \
        halvane::testing::UseDesktopTextOfTheEnvironment();  \
        TestClass test(isolatedUser);                        \
        return QTest::qExec(&test, argc, argv);              \
    }
