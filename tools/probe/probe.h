#pragma once
// The scriptable headless driver: runs a real program and reads commands.
#include <QJsonObject>
#include <QString>
#include <QTextStream>
#include <memory>
#include <optional>

#include "programs/program.h"
#include "toolkit/messageboxes.h"

namespace qv {

class Probe {
public:
    Probe(const QString& programName, std::optional<quint64> seed);
    ~Probe();

    bool ok() const { return program_ != nullptr; }
    // Runs one command line; returns false when the run is over (exit printed or an error).
    bool execute(const QString& line);
    // The code the probe ends with.
    int exitCode() const { return exitCode_; }

    Form* visibleWindow() const;
    QJsonObject dump() const;
    ScriptedBoxes& boxes() { return boxes_; }
    Program& program() { return *program_; }

    // Delivers the events the last action queued (paints, deferred boxes).
    void settle();
    // Starts the program afresh after it ended (the monkey plays on).
    void restart();
    // Prints nothing of boxes, shows and exits.
    void setQuiet(bool quiet);
    bool quiet() const { return quiet_; }
    const QString& programName() const { return name_; }

private:
    bool fail(const QString& reason);
    QWidget* findControl(const QString& name, int* index) const;
    bool checkEnded();

    ScriptedBoxes boxes_;
    std::unique_ptr<Program> program_;
    std::unique_ptr<QObject> showWatcher_;
    QString name_;
    int exitCode_ = 0;
    bool ended_ = false;
    bool quiet_ = false;
};

void print(const QString& line);

// Plays `actions` random actions on the program and checks its invariants after each; returns the exit code.
int runMonkey(Probe& probe, int actions, quint64 seed);

}  // namespace qv
