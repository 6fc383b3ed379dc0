#pragma once
// The small dialog the launcher's "Print problem sheet…" and "Print answer key…" open: a test code and
// a file, then the sheet is written.
#include <QDialog>

#include "sheets/problemsheet.h"

class QLineEdit;
class QPushButton;

namespace qv {

class PrintDialog : public QDialog {
    Q_OBJECT
public:
    PrintDialog(int test, ProblemFactory problems, SheetKind kind, QWidget* parent = nullptr);

    QLineEdit* EditCode;
    QLineEdit* EditFile;
    QPushButton* ButtonBrowse;
    QPushButton* ButtonWrite;

    // Writes the sheet; shows why not and stays open where it could not.
    void write();

private:
    void judge();

    int test_;
    ProblemFactory problems_;
    SheetKind kind_;
};

}  // namespace qv
