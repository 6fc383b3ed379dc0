#pragma once
// The stress symbols of the chapter's texts, typed the way they read: "{s}" is a Greek letter
// (σ), "_xx" the index written after it, up to the first character that is not a letter or
// digit. "{s}_nn = {s}_xx sin²({a})" shows σnn = σxx sin²(α). Everything else is default text.
#include "lessons/lessonpage.h"

namespace qv::chapter5 {

inline LessonText& addMarked(LessonText& t, const QString& typed) {
    QString plain;
    auto flush = [&] {
        if (!plain.isEmpty()) t.add(plain);
        plain.clear();
    };
    for (qsizetype i = 0; i < typed.size();) {
        const QChar ch = typed[i];
        if (ch == QLatin1Char('{')) {
            const qsizetype close = typed.indexOf(QLatin1Char('}'), i);
            flush();
            t.greek(typed.mid(i + 1, close - i - 1));
            i = close + 1;
        } else if (ch == QLatin1Char('_')) {
            qsizetype end = i + 1;
            while (end < typed.size() && typed[end].isLetterOrNumber() && typed[end].unicode() < 128) ++end;
            flush();
            t.index(typed.mid(i + 1, end - i - 1));
            i = end;
        } else {
            plain += ch;
            ++i;
        }
    }
    flush();
    return t;
}

// A new line of marked text.
inline LessonText& lineMarked(LessonText& t, const QString& typed) {
    t.line();
    return addMarked(t, typed);
}

}  // namespace qv::chapter5
