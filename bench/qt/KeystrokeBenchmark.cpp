// One keystroke in the weight entry, from the entry's change to the whole window rendered to an
// image, against rendering the unchanged window alone in the same run.
//   QT_QPA_PLATFORM=offscreen qt_keystroke_benchmark -median 9 -iterations 200
#include <memory>

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>

#include "HalvaneApplication.h"
#include "IsolatedUser.h"
#include "QSettingsStore.h"
#include "THalvaneForm.h"

using namespace halvane;

class KeystrokeBenchmark : public QObject {
    Q_OBJECT

public:
    explicit KeystrokeBenchmark(const testing::IsolatedUser& user) : user(user) {}

private slots:
    void initTestCase() {
        user.WriteSettings("[Options]\nRunFirst=0\n");
        window = CreateMainWindow(QSettingsStoreFactory());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        weight = window->findChild<QLineEdit*>(QStringLiteral("editWeight"));
        image = QImage(window->size(), QImage::Format_ARGB32_Premultiplied);
        QTest::keyClick(weight, Qt::Key_End);
    }
    void cleanupTestCase() { window.reset(); }

    void renderOnly() {
        QBENCHMARK { Render(); }
    }

    void keystrokeOnly() {
        QBENCHMARK { Keystroke(); }
    }

    void keystrokeAndRender() {
        QBENCHMARK {
            Keystroke();
            Render();
        }
    }

private:
    // 70 -> 701 -> 70 -> 701 ...: each keystroke changes the text and recalculates.
    void Keystroke() {
        QTest::keyClick(weight, typed ? Qt::Key_Backspace : Qt::Key_1);
        typed = !typed;
    }

    void Render() {
        QPainter painter(&image);
        window->render(&painter);
    }

    const testing::IsolatedUser& user;
    std::unique_ptr<THalvaneForm> window;
    QLineEdit* weight = nullptr;
    QImage image;
    bool typed = false;
};

HALVANE_QT_TEST_MAIN(KeystrokeBenchmark)

#include "KeystrokeBenchmark.moc"
