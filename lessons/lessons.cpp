#include "lessons/lesson.h"

namespace qv {

std::unique_ptr<Form> makeLesson(const QString&, const LessonContext&) { return nullptr; }

}  // namespace qv
