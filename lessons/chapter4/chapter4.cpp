// The lessons of chapter 4, in a table of their own so that a program links only the chapters it shows.
#include "lessons/lesson.h"

namespace qv {

std::unique_ptr<Form> makeTFH41(const LessonContext& context);
std::unique_ptr<Form> makeTFH42(const LessonContext& context);
std::unique_ptr<Form> makeTFH43(const LessonContext& context);
std::unique_ptr<Form> makeTFH44(const LessonContext& context);
std::unique_ptr<Form> makeTFH45(const LessonContext& context);

namespace {

constexpr LessonEntry kLessons[] = {
    {"TFH41", true, &makeTFH41},
    {"TFH42", true, &makeTFH42},
    {"TFH43", true, &makeTFH43},
    {"TFH44", true, &makeTFH44},
    {"TFH45", true, &makeTFH45},
};

}  // namespace

LessonTable chapter4Lessons() { return kLessons; }

}  // namespace qv
