/*
 * Drives a real program from text commands: each line becomes Qt events, clock steps or queued box
 * replies, and the results are printed to stdout. The constructor installs the manual clock, the
 * seed, the scripted boxes and the show filter before it builds the program. Each executed command
 * acts on the form visible when its line begins, then lets queued events run, then looks whether
 * the program has terminated. Failures go to stderr with exit code 2. Both a failure and a
 * termination set ended_, after which execute refuses further lines until restart clears it.
 */
#include "tools/probe/probe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/figurearea.h"
#include "toolkit/fonts.h"
#include "toolkit/random.h"
#include "toolkit/timer.h"

namespace qv {

// Flushes after each line, because stdout to a pipe is block buffered and a reader there would
// otherwise see results late.
void print(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

namespace {

// The array is there because QJsonDocument takes only an array or object at the top. For the text
// a"b the document is ["a\"b"], and cutting one byte at each end leaves "a\"b". Line breaks come
// out escaped, so the result stays on one output line.
QString jsonString(const QString& s) {
    const QByteArray doc = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(doc.mid(1, doc.size() - 2));
}

// Reports every form that becomes visible.
class ShowWatcher : public QObject {
public:
    using QObject::QObject;
    // Installed on qApp, so it sees the events of all objects and has to pick out top-level forms
    // itself. An unset "quiet" property reads as false, so shows are printed until setQuiet says
    // otherwise.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* form = qobject_cast<Form*>(watched); form && form->isWindow() && !property("quiet").toBool())
                print(QStringLiteral("show ") + form->formClass());
        }
        // False lets the event go on to its receiver; the watcher only observes.
        return false;
    }
};

QJsonArray richTextRuns(const QTextDocument* doc) {
    // A run is a stretch of characters whose font differs from the default text's.
    QJsonArray runs;
    const QString defaultFamily = doc->defaultFont().family();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat cf = f.charFormat();
            // The font name is taken from the format's UserProperty. A fragment without one counts
            // as default text and gets no run.
            const QString logical = cf.property(QTextFormat::UserProperty).toString();
            if (logical.isEmpty()) continue;
            // Positions count through the whole document, with one for each paragraph separator:
            // after a first paragraph "abc", the second starts at 4. The point size is cut to a
            // whole number, so 9.75 is reported as 9.
            runs.append(QJsonObject{{"start", f.position()},
                                    {"length", f.length()},
                                    {"font", logical},
                                    {"size", int(cf.fontPointSize())}});
        }
    return runs;
}

// Types text key by key, as a keyboard would; characters beyond ASCII arrive as text without a key code.
void typeText(QWidget* target, const QString& text) {
    for (QChar c : text) {
        int key = 0;
        if (c == QLatin1Char('\t')) key = Qt::Key_Tab;
        else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) key = Qt::Key_Return;
        else if (c.unicode() >= 0x20 && c.unicode() < 0x7f) key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        // The focus is looked up anew for each character, since the key before may have moved it:
        // in "a", Tab, "b" the last letter goes to the next control. The release goes to the same
        // widget as its press.
        QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : target;
        QApplication::sendEvent(receiver, &press);
        QApplication::sendEvent(receiver, &release);
    }
}

}  // namespace

Probe::Probe(const QString& programName, std::optional<quint64> seed) : name_(programName) {
    Timer::setManualClock(true);
    Rng::setTestSeed(seed);
    // Called for each scripted box. It prints the box, then the reply given to it; the typed text
    // is added only for an input or save box answered with Ok, as the other cases have none to
    // report.
    boxes_.onShown = [this](const ScriptedBoxes::Shown& shown) {
        if (quiet_) return;
        print(QStringLiteral("box ") + boxKindName(shown.kind) + QLatin1Char(' ') + jsonString(shown.text));
        const bool textBox = shown.kind == BoxKind::Input || shown.kind == BoxKind::SaveFile;
        print(QStringLiteral("reply ") + boxReplyName(shown.reply) +
              (textBox && shown.reply == BoxReply::Ok ? QLatin1Char(' ') + jsonString(shown.typed) : QString()));
    };
    setBoxes(&boxes_);
    showWatcher_ = std::make_unique<ShowWatcher>();
    // Must precede the menu's opening below, or the first show would go unreported.
    qApp->installEventFilter(showWatcher_.get());
    initApplication(programName);
    program_ = buildProgram(programName);
    // With no program built, ok() returns false and the caller must not use program().
    if (!program_) return;
    program_->menu->open(program_->menu->activeControl());
    settle();
}

// The filter goes first, so nothing is reported during teardown. The program is destroyed while
// the boxes are still installed, and the global pointer to boxes_ is cleared before that member
// dies.
Probe::~Probe() {
    qApp->removeEventFilter(showWatcher_.get());
    program_.reset();
    setBoxes(nullptr);
}

// The flag is kept twice: here for the probe's own output, and as a property on the watcher, which
// is held as a plain QObject.
void Probe::setQuiet(bool quiet) {
    quiet_ = quiet;
    showWatcher_->setProperty("quiet", quiet);
}

// The old program is destroyed before the new one is built, so the two never exist together. The
// termination state must be reset as well, or the next checkEnded would end the run at once.
void Probe::restart() {
    program_.reset();
    resetTermination();
    ended_ = false;
    program_ = buildProgram(name_);
    program_->menu->open(program_->menu->activeControl());
    settle();
}

void Probe::settle() {
    // Handling one event may post another, so a single pass is not enough. The fixed count bounds
    // the work when a program keeps posting events.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The menu is asked first, then the pages in order. The result is null when no form is visible,
// and callers have to handle that.
Form* Probe::visibleWindow() const {
    if (!program_) return nullptr;
    if (program_->menu->isVisible()) return program_->menu.get();
    for (const auto& page : program_->pages)
        if (page->isVisible()) return page.get();
    return nullptr;
}

// Returns false so that execute can report an error and end the run in one statement.
bool Probe::fail(const QString& reason) {
    std::fputs(("error " + reason + "\n").toUtf8().constData(), stderr);
    exitCode_ = 2;
    ended_ = true;
    return false;
}

// Returns true while the run goes on. The program's exit code is taken over even when quiet
// suppresses the line. The qv:: is needed because the member exitCode() hides the free function.
bool Probe::checkEnded() {
    if (!terminated()) return true;
    if (!quiet_) print(QStringLiteral("exit %1").arg(qv::exitCode()));
    exitCode_ = qv::exitCode();
    ended_ = true;
    return false;
}

// Accepts "Name" or "Name:2"; the second form sets index to 2, the first leaves it at -1 for "no
// item". A suffix that is not a number yields null, as an unknown name does.
QWidget* Probe::findControl(const QString& spec, int* index) const {
    Form* window = visibleWindow();
    if (!window) return nullptr;
    QString name = spec;
    *index = -1;
    if (const int colon = spec.indexOf(QLatin1Char(':')); colon >= 0) {
        name = spec.left(colon);
        bool ok = false;
        *index = spec.mid(colon + 1).toInt(&ok);
        if (!ok) return nullptr;
    }
    // Several widgets may carry the same name; the first one that controlKind recognises is taken.
    for (QWidget* w : window->findChildren<QWidget*>(name))
        if (!controlKind(w).isEmpty()) return w;
    return nullptr;
}

bool Probe::execute(const QString& rawLine) {
    if (ended_) return false;
    QString line = rawLine;
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) return true;
    // The search starts at the first non-blank character, so indentation is not taken for the
    // separator. Only one space is dropped: "  type  ab " gives the command "type" and the
    // argument " ab ", whose blanks are typed too. Commands that want a plain word use the trimmed
    // arg.
    const int space = line.indexOf(QLatin1Char(' '), line.indexOf(trimmed.at(0)));
    const QString command = trimmed.section(QLatin1Char(' '), 0, 0);
    const QString argument = space >= 0 ? line.mid(space + 1) : QString();
    const QString arg = argument.trimmed();
    Form* window = visibleWindow();

    if (command == QLatin1String("click") || command == QLatin1String("focus")) {
        int index = -1;
        QWidget* control = findControl(arg, &index);
        if (!control) return fail(QStringLiteral("no control named %1").arg(arg));
        // A hidden or disabled control is a result, not an error: the refusal is printed and the
        // run goes on.
        if (!control->isVisible() || !control->isEnabled()) {
            if (!quiet_) print(QStringLiteral("refused ") + arg);
            return true;
        }
        if (command == QLatin1String("focus")) {
            control->setFocus(Qt::MouseFocusReason);
        } else {
            QWidget* target = control;
            if (index >= 0) {
                const auto items = control->findChildren<QRadioButton*>();
                // Items count from 0 in findChildren order, so with three radio buttons 2 is the
                // last valid index.
                if (index >= items.size()) return fail(QStringLiteral("no item %1 in %2").arg(index).arg(arg));
                target = items[index];
            }
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
        }
    } else if (command == QLatin1String("type")) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) return fail(QStringLiteral("no control has the focus"));
        typeText(focus, argument);
    } else if (command == QLatin1String("key")) {
        static const QHash<QString, Qt::Key> keys{{"Enter", Qt::Key_Return},
                                                  {"Tab", Qt::Key_Tab},
                                                  {"Escape", Qt::Key_Escape},
                                                  {"Backspace", Qt::Key_Backspace},
                                                  {"Space", Qt::Key_Space}};
        // Ctrl+ and a letter: a shortcut of the window.
        const bool ctrl = arg.startsWith(QLatin1String("Ctrl+")) && arg.size() == 6 && arg.at(5).isUpper();
        // "Ctrl+S" passes, having six characters with an upper-case letter at index 5, whose code
        // is also its Qt key code. "Ctrl+s" is an unknown key.
        if (!ctrl && !keys.contains(arg)) return fail(QStringLiteral("unknown key %1").arg(arg));
        QWidget* target = QApplication::focusWidget();
        // Without a focused control the window itself gets the key, so shortcuts still work;
        // "type" fails in that case.
        if (!target) target = window;
        if (!target) return fail(QStringLiteral("no window is visible"));
        if (ctrl) QTest::keyClick(target, Qt::Key(arg.at(5).unicode()), Qt::ControlModifier);
        else QTest::keyClick(target, keys.value(arg));
    } else if (command == QLatin1String("tick")) {
        bool ok = false;
        const int n = arg.toInt(&ok);
        if (!ok || n < 0) return fail(QStringLiteral("tick takes a count"));
        // All n ticks go to the form that was visible when the line began. The loop stops early
        // once a timer handler terminates the program.
        for (int i = 0; i < n && window && !terminated(); ++i) {
            // A tick is the time its timer waits going by: pages that were hidden meanwhile catch up on it.
            int elapsed = 0;
            for (Timer* t : window->timers())
                if (t->enabled()) elapsed = std::max(elapsed, t->interval());
            // The clock moves by the longest enabled interval, before anything fires, so handlers
            // see the new time. With timers of 50 and 200 ms it moves 200, and each running timer
            // still fires once.
            Timer::advanceClock(elapsed);
            // Asked just before each call, as a timer fired earlier in this loop may have stopped
            // this one.
            for (Timer* t : window->timers())
                if (t->running()) t->fire();
            // Long runs deliver their queued events after every 16th tick, at i = 15, 31 and so
            // on; the settle at the end of execute takes the rest.
            if (i % 16 == 15) settle();
        }
    } else if (command == QLatin1String("scroll")) {
        const QString name = arg.section(QLatin1Char(' '), 0, 0);
        bool ok = false;
        const int position = arg.section(QLatin1Char(' '), 1, 1).toInt(&ok);
        // Anything after the second word is an error. Two spaces before the number are one too,
        // since section then finds an empty second word.
        if (!ok || arg.section(QLatin1Char(' '), 2).size() > 0)
            return fail(QStringLiteral("scroll takes a scroll bar and a position"));
        int index = -1;
        auto* bar = qobject_cast<QScrollBar*>(findControl(name, &index));
        if (!bar) return fail(QStringLiteral("no scroll bar named %1").arg(name));
        if (!bar->isVisible() || !bar->isEnabled()) {
            if (!quiet_) print(QStringLiteral("refused ") + arg);
            return true;
        }
        // As a drag would: a position beyond an end stops at that end.
        bar->setValue(position);
    } else if (command == QLatin1String("wait")) {
        bool ok = false;
        const int ms = arg.toInt(&ok);
        if (!ok || ms < 0) return fail(QStringLiteral("wait takes milliseconds"));
        // Real time runs only during the wait; the manual clock must be back before the next
        // command, because tick relies on it.
        Timer::setManualClock(false);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms && !terminated()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        Timer::setManualClock(true);
    } else if (command == QLatin1String("reply")) {
        // Replies are only queued here, so this line has to come before the command that opens the
        // box.
        if (arg == QLatin1String("Yes")) boxes_.queue(BoxReply::Yes);
        else if (arg == QLatin1String("No")) boxes_.queue(BoxReply::No);
        else if (arg == QLatin1String("OK")) boxes_.queue(BoxReply::Ok);
        else if (arg == QLatin1String("Save")) boxes_.queue(BoxReply::Save);
        else return fail(QStringLiteral("reply takes Yes, No, OK or Save"));
    } else if (command == QLatin1String("answer")) {
        // The text the next input or file box is given.
        boxes_.queueText(argument);
    } else if (command == QLatin1String("dump")) {
        // Compact JSON keeps the whole dump on one line. It is printed even when quiet.
        print(QStringLiteral("dump ") + QString::fromUtf8(QJsonDocument(dump()).toJson(QJsonDocument::Compact)));
    } else if (command == QLatin1String("shot")) {
        if (!window) return fail(QStringLiteral("no window is visible"));
        // The form is rendered into a pixmap, so no screen is needed. The image format follows
        // from the file name's suffix.
        if (!window->grab().save(arg)) return fail(QStringLiteral("cannot write %1").arg(arg));
    } else {
        return fail(QStringLiteral("unknown command %1").arg(command));
    }
    // Has to come before checkEnded, because an event still in the queue may be what terminates
    // the program.
    settle();
    return checkEnded();
}

QJsonObject Probe::dump() const {
    Form* window = visibleWindow();
    QJsonObject out;
    int visible = 0;
    // Counted over the whole application rather than taken from visibleWindow, so that two forms
    // visible at once show up in the dump.
    for (QWidget* w : QApplication::topLevelWidgets()) visible += w->isVisible() && qobject_cast<Form*>(w) ? 1 : 0;
    out["visibleWindows"] = visible;
    if (!window) return out;
    out["class"] = window->formClass();
    out["caption"] = window->windowTitle();
    QWidget* focus = QApplication::focusWidget();
    // Empty when nothing has the focus or when it lies outside this window.
    out["focus"] = focus && window->isAncestorOf(focus) ? focus->objectName() : QString();
    QJsonArray controls;
    for (QObject* o : window->findChildren<QObject*>()) {
        const QString kind = controlKind(o);
        auto* timer = qobject_cast<Timer*>(o);
        if (kind.isEmpty() && !timer) continue;
        QJsonObject c{{"name", o->objectName()}, {"kind", timer ? QStringLiteral("timer") : kind}};
        if (timer) {
            c["enabled"] = timer->enabled();
            c["interval"] = timer->interval();
            controls.append(c);
            continue;
        }
        // Valid only as long as controlKind returns a non-empty kind for widgets alone; timers
        // have left the loop above.
        auto* w = static_cast<QWidget*>(o);
        // Visibility is relative to the window: a control on a hidden panel is false even if it
        // was not hidden itself. Left and top below are relative to the direct parent.
        c["visible"] = w->isVisibleTo(window);
        c["enabled"] = w->isEnabled();
        c["left"] = w->x();
        c["top"] = w->y();
        c["width"] = w->width();
        c["height"] = w->height();
        if (auto* panel = qobject_cast<Panel*>(w)) {
            c["text"] = panel->caption();
            c["color"] = colorName(panel->color());
        } else if (auto* mark = qobject_cast<ResultMark*>(w)) {
            c["text"] = mark->text();
            c["glyph"] = mark->look() == ResultMark::Look::Ok ? "ok" : "cancel";
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            c["text"] = check->text();
            c["checked"] = check->isChecked();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            c["text"] = button->text();
        } else if (auto* label = qobject_cast<Label*>(w)) {
            c["text"] = label->text();
            if (label->hasBackground()) c["color"] = colorName(label->background());
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            c["text"] = edit->text();
        } else if (auto* memo = qobject_cast<Memo*>(w)) {
            c["lines"] = QJsonArray::fromStringList(memo->lines());
            c["color"] = colorName(memo->color());
            c["vscroll"] = memo->verticalScrollBar()->isVisibleTo(memo);
        } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
            c["text"] = rich->toPlainText();
            c["runs"] = richTextRuns(rich->document());
            c["vscroll"] = rich->verticalScrollBar()->isVisibleTo(rich);
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            c["text"] = group->title();
        } else if (auto* bar = qobject_cast<QScrollBar*>(w)) {
            c["position"] = bar->value();
        } else if (auto* figure = qobject_cast<FigureArea*>(w)) {
            c["description"] = figure->description();
        } else if (qobject_cast<Picture*>(w)) {
            c["text"] = w->accessibleName();
            c["description"] = w->accessibleDescription();
        }
        const QVariant itemIndex = w->property("itemIndex");
        // The key is left out when the property is not set, which keeps such controls apart from
        // item 0.
        if (itemIndex.isValid()) c["itemIndex"] = itemIndex.toInt();
        controls.append(c);
    }
    out["controls"] = controls;
    return out;
}

}  // namespace qv
