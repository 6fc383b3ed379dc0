// Every lesson of the suite, for the summary program, the probe and the tests.
#include "lessons/lesson.h"

namespace qv {

std::unique_ptr<Form> makeLesson(const QString& cls, const LessonContext& context) {
    for (LessonTable table : {chapter1Lessons(), chapter2Lessons(), chapter3Lessons(), chapter4Lessons(),
                              chapter5Lessons(), chapter6Lessons(), chapter7Lessons()})
        if (auto lesson = makeLesson(table, cls, context)) return lesson;
    return nullptr;
}

}  // namespace qv
