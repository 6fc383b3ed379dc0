// The lessons of chapter 6, in a table of their own so that a program links only the chapters it shows.
#include "lessons/lesson.h"

namespace qv {

std::unique_ptr<Form> makeTFH61(const LessonContext& context);
std::unique_ptr<Form> makeTFH62(const LessonContext& context);
std::unique_ptr<Form> makeTFH63(const LessonContext& context);
std::unique_ptr<Form> makeTFH64(const LessonContext& context);
std::unique_ptr<Form> makeTFH65(const LessonContext& context);
std::unique_ptr<Form> makeTFH66(const LessonContext& context);

namespace {

constexpr LessonEntry kLessons[] = {
    {"TFH61", true, &makeTFH61},
    {"TFH62", true, &makeTFH62},
    {"TFH63", true, &makeTFH63},
    {"TFH64", true, &makeTFH64},
    {"TFH65", true, &makeTFH65},
    {"TFH66", true, &makeTFH66},
};

}  // namespace

LessonTable chapter6Lessons() { return kLessons; }

}  // namespace qv
