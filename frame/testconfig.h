#pragma once
// The values in which the seven test programs differ.
#include <QSize>
#include <QString>
#include <QStringList>

#include "toolkit/layout.h"

namespace qv {

struct TestConfig {
    int test;                  // 1 .. 7
    QString programName;       // title bar of the menu
    QString titlePrefix;       // caption prefix of every page
    QString panelTitle;        // caption of the menu's panel
    QString subjectLine1, subjectLine2;
    QString helpSubject;
    QString startSentence;     // the help text before Start
    QString pictureCaption;
    QString picture;           // its bitmaps, without the ending (see toolkit/artwork.h)
    QSize pictureSize;
    int pictureTop;
    QStringList lessonCaptions;
    QStringList lessonPages;   // TFH11 ...
    QStringList problemPages;  // the page each problem button opens
    QString endWords;
    QString problemButtonStem;  // "ButtonVraag" or "ButtonProblem"
    QString lessonButtonStem;   // "ButtonLesson", "ButtonLesson4", "ButtonLesson6"

    QString problemButtonName(int k) const;  // k = 1 .. 10; 10 is written A
    QString lessonButtonName(int k) const;
    QString resultMarkName(int k) const;
};

// The record of test 1 .. 7.
const TestConfig& testConfig(int test);

// The layout values a test menu computes, without the menu (for what is drawn with no window).
LayoutMetrics testProgramMetrics();

// "1" .. "9", and "A" for 10.
QString problemSuffix(int k);

}  // namespace qv
