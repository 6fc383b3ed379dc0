/*
 * Asks for a test code and a file, then has writeSheet write the sheet. The constructor fills both
 * fields with a drawn code and a suggested path in the documents folder. Later changes to either
 * field run judge(), which enables the Write button only while the code parses and the path is not
 * empty. write() closes the dialog on success and otherwise shows the error and leaves it open.
 */
#include "programs/printdialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

#include "frame/testcode.h"
#include "frame/testconfig.h"
#include "toolkit/messageboxes.h"

namespace qv {

PrintDialog::PrintDialog(int test, ProblemFactory problems, SheetKind kind, QWidget* parent)
    : QDialog(parent), test_(test), problems_(problems), kind_(kind) {
    const TestConfig& config = testConfig(test);
    setWindowTitle(QStringLiteral("%1: print %2").arg(config.programName, sheetName(kind).toLower()));
    auto* form = new QFormLayout(this);
    EditCode = new QLineEdit(QString::number(drawTestCode()), this);
    EditCode->setObjectName(QStringLiteral("EditCode"));
    EditCode->setAccessibleName(QStringLiteral("Test code"));
    EditCode->setMaxLength(6);
    form->addRow(QStringLiteral("Test &code:"), EditCode);

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EditFile = new QLineEdit(this);
    EditFile->setObjectName(QStringLiteral("EditFile"));
    EditFile->setAccessibleName(QStringLiteral("File"));
    // Holds copies of folder and config, because the edit handler keeps this lambda after the
    // constructor has returned. For a program named Quarvel1 and code 12345, a problem sheet gets
    // Quarvel1-problems-12345.pdf.
    auto suggest = [this, folder, config] {
        const QString stem = kind_ == SheetKind::ProblemSheet ? QStringLiteral("problems") : QStringLiteral("key");
        EditFile->setText(QDir(folder).filePath(QStringLiteral("%1-%2-%3.pdf").arg(config.programName, stem, EditCode->text())));
    };
    suggest();
    ButtonBrowse = new QPushButton(QStringLiteral("&Browse\u2026"), this);
    ButtonBrowse->setObjectName(QStringLiteral("ButtonBrowse"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(EditFile, 1);
    fileRow->addWidget(ButtonBrowse);
    form->addRow(QStringLiteral("&File:"), fileRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    ButtonWrite = buttons->addButton(QStringLiteral("&Write"), QDialogButtonBox::AcceptRole);
    ButtonWrite->setObjectName(QStringLiteral("ButtonWrite"));
    ButtonWrite->setDefault(true);
    form->addRow(buttons);

    // The file name follows the code until the teacher names a file of their own.
    connect(EditCode, &QLineEdit::textEdited, this, [this, suggest] {
        // setText clears the modified flag, so one suggestion does not block the next; typing in
        // the file field sets it and stops them.
        if (!EditFile->isModified()) suggest();
    });
    // textChanged also fires for setText, so a suggested or browsed path is judged like a typed
    // one.
    connect(EditCode, &QLineEdit::textChanged, this, &PrintDialog::judge);
    connect(EditFile, &QLineEdit::textChanged, this, &PrintDialog::judge);
    connect(ButtonBrowse, &QPushButton::clicked, this, [this] {
        if (auto file = boxes().askText(this, BoxKind::SaveFile, windowTitle(), EditFile->text(), {})) {
            EditFile->setText(*file);
            // setText has just cleared the flag; without this the next edit of the code would
            // replace the chosen file.
            EditFile->setModified(true);
        }
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &PrintDialog::write);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The fields were filled before the signals were connected, so the button's first state is set
    // here.
    judge();
}

void PrintDialog::judge() {
    ButtonWrite->setEnabled(parseTestCode(EditCode->text()).has_value() && !EditFile->text().isEmpty());
}

void PrintDialog::write() {
    const auto code = parseTestCode(EditCode->text());
    // write() is public and can be called without the button, so the code is checked again.
    if (!code) return;
    const QString error = writeSheet({test_, *code, kind_, QDateTime::currentDateTime(), problems_}, EditFile->text());
    if (!error.isEmpty()) {
        showError(this, QStringLiteral("The %1 could not be written: %2").arg(sheetName(kind_).toLower(), error));
        return;
    }
    accept();
}

}  // namespace qv
