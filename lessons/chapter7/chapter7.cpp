// The lessons of chapter 7, in a table of their own so that a program links only the chapters it shows.
#include "lessons/lesson.h"

namespace qv {

std::unique_ptr<Form> makeTFH71(const LessonContext& context);
std::unique_ptr<Form> makeTFH72(const LessonContext& context);
std::unique_ptr<Form> makeTFH73(const LessonContext& context);
std::unique_ptr<Form> makeTFH74(const LessonContext& context);
std::unique_ptr<Form> makeTFH75(const LessonContext& context);
std::unique_ptr<Form> makeTFH76(const LessonContext& context);

namespace {

constexpr LessonEntry kLessons[] = {
    {"TFH71", true, &makeTFH71},
    {"TFH72", true, &makeTFH72},
    {"TFH73", true, &makeTFH73},
    {"TFH74", true, &makeTFH74},
    {"TFH75", true, &makeTFH75},
    {"TFH76", true, &makeTFH76},
};

}  // namespace

LessonTable chapter7Lessons() { return kLessons; }

}  // namespace qv
