#include "lessons/lesson.h"

namespace qv {

// Chapter 1 (lessons/chapter1/)
std::unique_ptr<Form> makeTFH11(const LessonContext& context);
std::unique_ptr<Form> makeTFH12(const LessonContext& context);
std::unique_ptr<Form> makeTFH13(const LessonContext& context);
std::unique_ptr<Form> makeTFH14(const LessonContext& context);
std::unique_ptr<Form> makeTFH15(const LessonContext& context);

// Chapter 7 (lessons/chapter7/)
std::unique_ptr<Form> makeTFH76(const LessonContext& context);

namespace {

struct Entry {
    const char* cls;
    bool inSummary;  // "Definitions" belongs to the chapter's test program only
    std::unique_ptr<Form> (*make)(const LessonContext&);
};

constexpr Entry kLessons[] = {
    {"TFH11", false, &makeTFH11},
    {"TFH12", true, &makeTFH12},
    {"TFH13", true, &makeTFH13},
    {"TFH14", true, &makeTFH14},
    {"TFH15", true, &makeTFH15},
    {"TFH76", true, &makeTFH76},
};

}  // namespace

std::unique_ptr<Form> makeLesson(const QString& cls, const LessonContext& context) {
    for (const Entry& e : kLessons) {
        if (cls != QLatin1String(e.cls)) continue;
        if (!e.inSummary && !context.inTestProgram) return nullptr;
        auto lesson = e.make(context);
        // Made here, not in the constructor: the lesson's own part of them is built by its override.
        if (context.build == BuildControls::Now) lesson->ensureControls();
        return lesson;
    }
    return nullptr;
}

}  // namespace qv
