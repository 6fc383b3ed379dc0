#pragma once
// What a program tells a lesson page when it creates it.
#include <QString>
#include <memory>
#include <span>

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

struct LessonEntry {
    const char* cls;
    bool inSummary;
    std::unique_ptr<Form> (*make)(const LessonContext&);
};
using LessonTable = std::span<const LessonEntry>;

// The lessons of each chapter. A table per chapter, each in a file of its own, so that a test program
// links the lessons of its own chapter only.
LessonTable chapter1Lessons();
LessonTable chapter2Lessons();
LessonTable chapter3Lessons();
LessonTable chapter4Lessons();
LessonTable chapter5Lessons();
LessonTable chapter6Lessons();
LessonTable chapter7Lessons();

// The lesson page of class cls ("TFH12") from the table, or nullptr where the table has none for this program.
std::unique_ptr<Form> makeLesson(LessonTable table, const QString& cls, const LessonContext& context);
// The same from every chapter.
std::unique_ptr<Form> makeLesson(const QString& cls, const LessonContext& context);

}  // namespace qv
