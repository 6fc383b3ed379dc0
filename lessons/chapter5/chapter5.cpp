// The lessons of chapter 5, in a table of their own so that a program links only the chapters it shows.
#include "lessons/lesson.h"

namespace qv {

std::unique_ptr<Form> makeTFH51(const LessonContext& context);
std::unique_ptr<Form> makeTFH52(const LessonContext& context);
std::unique_ptr<Form> makeTFH53(const LessonContext& context);
std::unique_ptr<Form> makeTFH54(const LessonContext& context);
std::unique_ptr<Form> makeTFH55(const LessonContext& context);

namespace {

constexpr LessonEntry kLessons[] = {
    {"TFH51", true, &makeTFH51},
    {"TFH52", true, &makeTFH52},
    {"TFH53", true, &makeTFH53},
    {"TFH54", true, &makeTFH54},
    {"TFH55", true, &makeTFH55},
};

}  // namespace

LessonTable chapter5Lessons() { return kLessons; }

}  // namespace qv
