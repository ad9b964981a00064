// The baseline of the whole-process benchmarks: the least a Qt Widgets window with an entry costs.
// Same client size as Halvane's window and the entry where Halvane's weight entry sits, so one
// script drives both the same way.

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int, char** argv) {
    // Like Halvane, it hands Qt no command line but its name.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty Window"));
    window.resize(405, 495);
    auto* entry = new QLineEdit(QStringLiteral("70"), &window);
    entry->setGeometry(104, 72, 57, 21);
    window.show();
    return QApplication::exec();
}
