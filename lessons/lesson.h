#pragma once
// What a program tells a lesson page when it creates it.
#include <QString>
#include <memory>

#include "toolkit/form.h"
#include "toolkit/layout.h"

namespace qv {

struct LessonContext {
    LayoutMetrics metrics;
    bool inTestProgram = false;  // a test program, or the summary program
    QString titlePrefix;          // test programs: the prefix of every panel caption
    Form* menu = nullptr;         // where "Menu" returns to
    // The programs let a lesson make its controls and compose its text when it is first opened.
    BuildControls build = BuildControls::Now;
};

// The lesson page of class cls ("TFH12"), or nullptr while that lesson is not part of the suite yet.
std::unique_ptr<Form> makeLesson(const QString& cls, const LessonContext& context);

}  // namespace qv
