#include "toolkit/application.h"

#include <QApplication>
#include <QWidget>

namespace qv {

namespace {
bool terminatedFlag = false;
int code_ = 0;
}  // namespace

void terminateApplication(int code) {
    if (terminatedFlag) return;
    terminatedFlag = true;
    code_ = code;
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QCoreApplication::exit(code);
}

bool terminated() { return terminatedFlag; }
int exitCode() { return code_; }
void resetTermination() {
    terminatedFlag = false;
    code_ = 0;
}

}  // namespace qv
