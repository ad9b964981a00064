#include "NoDisplayExit.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QtGlobal>

#include "QtText.h"
#include "Translation.h"

namespace halvane {
namespace {

// A message Qt logged while the watch held it back, with what its context pointed to.
struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

std::mutex watchLock;
QtMessageHandler previousHandler = nullptr;
QByteArray noDisplayLine;
std::vector<HeldMessage> held;

void HoldOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The one fatal error of the construction is the platform plugin's: no platform could start,
    // and with the display its first need, that is a display that did not answer. Qt would abort
    // when this returns; exiting here leaves no core and runs nothing of a half-made application.
    if (type == QtFatalMsg) {
        std::fputs(noDisplayLine.constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard lock(watchLock);
    held.push_back({type, context.file != nullptr ? context.file : "", context.line,
                    context.function != nullptr ? context.function : "",
                    context.category != nullptr ? context.category : "default", text});
}

// A translated pattern filled in with the program's name, as a line of standard error.
QByteArray LineOf(std::string_view pattern, const QString& program) {
    return (ToQString(Translate(pattern)).arg(program) + QLatin1Char('\n')).toLocal8Bit();
}

}  // namespace

NoDisplayExit::NoDisplayExit(const QString& program) {
    // TRANSLATORS: on standard error when the program cannot show its window because no graphical
    // display answered; %1 is the program's name. An X server and a Wayland compositor are the
    // two kinds of display a Linux desktop has.
    noDisplayLine = LineOf(Translatable("%1: cannot open a display: no X server or Wayland "
                                        "compositor answered."),
                           program);
    previousHandler = qInstallMessageHandler(HoldOrExit);
}

NoDisplayExit::~NoDisplayExit() {
    (void)qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(watchLock);
        messages.swap(held);
    }
    if (previousHandler == nullptr) return;
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(message.file.c_str(), message.line,
                                         message.function.c_str(), message.category.c_str());
        previousHandler(message.type, context, message.text);
    }
}

}  // namespace halvane
