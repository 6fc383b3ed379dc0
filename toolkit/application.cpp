#include "toolkit/application.h"

#include <QApplication>
#include <QThread>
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
    // Only a running event loop is told to end: telling it with none running would make every later
    // modal loop return at once (a test or the probe carries on in the same process).
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(code);
}

bool terminated() { return terminatedFlag; }
int exitCode() { return code_; }
void resetTermination() {
    terminatedFlag = false;
    code_ = 0;
}

}  // namespace qv
