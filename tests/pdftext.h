#pragma once
// Reading back the text of a PDF the programs wrote, as a person copying it would get it.
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTest>

namespace qv::testing {

// The text of `pdf` through pdftotext (poppler-utils); empty, and the test failed, where it cannot be read.
inline QString pdfText(const QString& pdf) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        QTest::qFail("pdftotext is missing: install poppler-utils", __FILE__, __LINE__);
        return {};
    }
    QProcess p;
    p.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        QTest::qFail(qPrintable(QStringLiteral("pdftotext failed on %1: %2").arg(pdf, QString::fromLocal8Bit(p.readAllStandardError()))),
                     __FILE__, __LINE__);
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Text without any blank, line break or page break: a line wrapped on paper still reads as the same text.
inline QString squeezed(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!c.isSpace()) out += c;
    return out;
}

}  // namespace qv::testing
