/*
 * Shows an error text in a modal box and blocks until the user dismisses it.
 */
#include "ShowException.h"

#include <QMessageBox>

#include "FormDesign.h"
#include "QtText.h"

namespace halvane {

void ShowException(const char* message) {
    // The box has no parent, so no window need exist yet.
    QMessageBox box(QMessageBox::Critical, ToQString(kApplicationTitle),
                    QString::fromUtf8(message != nullptr ? message : ""), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace halvane
